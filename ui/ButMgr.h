#pragma once
// A one-second window after a first click; its update step is driven by whoever owns it.
// Nothing in the game opens the window yet.
#include "core/BaseManager.h"

class ButMgr : public BaseManager<ButMgr> {
 public:
  float time = 0;
  bool 第一次点击 = false;
  bool 第二次点击 = false;

  // One fixed step: the window runs while the first click is set and expires after 1 s, ready
  // to run again from nothing.
  void Update();

 private:
  friend class BaseManager<ButMgr>;
  ButMgr() = default;
};
