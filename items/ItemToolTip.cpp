#include "items/ItemToolTip.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"

void ItemToolTip::Awake() {
  自身 = GetComponent<wl::UIRect>();
  pos重新更新位置();
}

void ItemToolTip::LateUpdate() { UpdatePosition(); }

void ItemToolTip::pos重新更新位置() { pos鼠标点击位置 = wl::Input::mousePosition(); }

void ItemToolTip::pos重新更新位置(wl::Vec2 pos) { pos鼠标点击位置 = pos; }

void ItemToolTip::UpdatePosition() {
  if (!自身) return;
  const wl::Rect box = 自身->screenRect();
  const float h = box.h, w = box.w;
  const float screenW = static_cast<float>(wl::Screen::width()), screenH = static_cast<float>(wl::Screen::height());
  if (h > screenH / 2) return;
  const wl::Vec2 p = pos鼠标点击位置;
  float x = screenW / 2 - p.x <= 0 ? p.x - w / 2 : p.x + w / 2;
  float y = h > p.y ? p.y + 0.55f * h : p.y - 0.55f * h;
  // A wide tooltip near an edge, or a pointer near the top, would leave part of it off screen.
  x = w >= screenW ? screenW / 2 : std::clamp(x, w / 2, screenW - w / 2);
  y = std::clamp(y, h / 2, screenH - h / 2);
  // The rect's centre need not be its pivot: move by the offset of the centre.
  const wl::Vec3 at = transform().position();
  const wl::Vec2 centre{box.x + w / 2, box.y + h / 2};
  transform().SetPosition({at.x + x - centre.x, at.y + y - centre.y, at.z});
}
