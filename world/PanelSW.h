#pragma once
// The death screen on the top layer. It pauses play; "btn广告" revives the hero through a
// rewarded advert; "btn删档" (shown only after half a second of real time, so a reflexive tap
// cannot wipe the character) asks for confirmation in "显示提示框", where "btn确定" counts the
// death for good, deletes the character and starts a new one on the default stage, and
// "btn取消" takes the question back.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/BaseUI.h"

class PanelSW死亡提示面板 : public BaseUI基类 {
 public:
  wl::Ref<wl::GameObject> 显示提示框;  // the restart confirmation
  wl::WaitRealSeconds 等待{0.5f};

  void Start() override;

  void 复活();
  void 重新开始();

 private:
  wl::Routine 延迟显示删档按钮();
  void 关闭();
};
