/*
 * Update follows the primary button and the pointer, and calls Fire on the frames between press
 * and release.
 */
#include "projectiles/WeaponGatling.h"

#include "core/PoolMgr.h"
#include "engine/input/Input.h"

void 武器加特林::Update() {
  mousePos = wl::Input::mouseWorldPosition();
  direction = (mousePos - transform().position()).Normalized();
  // The press frame just sets the flag, so the first shot falls on the next frame.
  if (wl::Input::GetMouseButtonDown(0)) is开启射击 = true;
  else if (wl::Input::GetMouseButtonUp(0)) is开启射击 = false;
  else if (is开启射击) Fire();
}

void 武器加特林::Fire() {
  if (Bulletnum <= 0) return;
  --Bulletnum;
  wl::Vec3 at = 枪口位置pos ? 枪口位置pos->transform().position() : transform().position();
  PoolMgr::GetInstance().GetObj_Load委托异步加载(bullet子弹预制体, [at](wl::GameObject* bullet) { bullet->transform().SetPosition(at); });
}
