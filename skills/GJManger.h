#pragma once
// The skill toolbar: eight slots, each bound to one trigger state (stand, three for attacks,
// hurt, enemy killed, enemy hurt, death). Its refresh puts the skill books in use into their
// slots, a book never placed into the first free one; using a book or taking one off asks for it
// through "刷新工具栏显示".
#include <vector>

#include "core/MonoMgrAuoto.h"
#include "engine/Object.h"

class CellDrag拖动格子;

class GJManger工具栏管理器 : public MonoMgrAuoto自动挂载继承单例<GJManger工具栏管理器> {
 public:
  std::vector<wl::Ref<CellDrag拖动格子>> list技能显示格子;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // The slots are the children of this object's first child, in order.
  void 遍历();
  void 设置对应格子的类型();
  void 刷新工具栏技能书显示();
  void 刷新工具栏显示() { 刷新工具栏技能书显示(); }
};
