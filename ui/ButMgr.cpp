/*
 * Adds up fixed steps after a first click, then clears both flags.
 */
#include "ui/ButMgr.h"

#include "engine/Time.h"

void ButMgr::Update() {
  if (!第一次点击) return;
  time += wl::Time::fixedDeltaTime();
  if (time < 1) return;
  第一次点击 = false;
  第二次点击 = false;
  time = 0;
}
