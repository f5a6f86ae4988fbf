#pragma once
// Dragging a skill from one toolbar slot to another with a floating copy of its icon. Dropping
// on a slot that holds a skill swaps the two, on an empty slot moves it; dropping anywhere else
// changes nothing.
#include "core/MonoMgrAuoto.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/PointerEventData.h"

class CellDrag拖动格子;

class BagCellDragManger背包格子拖动管理器 : public MonoMgrAuoto自动挂载继承单例<BagCellDragManger背包格子拖动管理器> {
 public:
  static constexpr const char* kPathDragImage = "UI_Panel_所有UI面板/PanelZMB/DragImage拖动图片";

  float 显示图片的大小 = 1.75f;
  bool isDrag拖动中 = false;
  wl::Ref<wl::GameObject> DragImage拖动图片;
  wl::Ref<CellDrag拖动格子> Addinfo替换格子信息;  // the slot under the pointer
  wl::Ref<CellDrag拖动格子> Addinfo拖动格子信息;  // the slot dragged from

  void OnEnable() override;
  void OnDisable() override;

  void 开始拖动(CellDrag拖动格子* cell);
  void 拖动中(wl::PointerEventData* data);
  void 进入格子(CellDrag拖动格子* cell);
  void 离开格子(CellDrag拖动格子* cell);
  void 结束拖动(CellDrag拖动格子* cell);

 private:
  void 监听(bool on);
  void 放下();
};
