/*
 * Compares the hero's position with the picture's bounds each frame and changes only the sprite's
 * alpha.
 */
#include "world/SeeThroughObstacle.h"

#include "engine/render/SpriteRenderer.h"

void SeeThroughObstacle::Awake() { sprite_ = GetComponent<wl::SpriteRenderer>(); }

void SeeThroughObstacle::LateUpdate() {
  if (!sprite_) return;
  if (!hero_) hero_ = wl::GameObject::FindWithTag("Player");
  bool hidden = false;
  wl::Rect box;
  if (hero_ && sprite_->WorldBounds(box)) {
    // The hero's body stands about half a unit above its feet.
    const wl::Vec2 feet = hero_->transform().position().xy();
    const wl::Vec2 body = feet + wl::Vec2{0, 0.35f};
    // Both must hold: feet above the picture's foot, and the body point inside its box. Feet at y
    // 2.5 test the box at 2.85.
    hidden = feet.y > footWorldY && body.x >= box.x && body.x <= box.x + box.w && body.y >= box.y &&
             body.y <= box.y + box.h;
  }
  const float alpha = hidden ? fadedAlpha : 1.0f;
  if (sprite_->color.a != alpha) sprite_->color.a = alpha;
}
