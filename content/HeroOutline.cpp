#include "content/HeroOutline.h"

#include "content/GameFeel.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace {
constexpr float kProbeRadius = 0.45f;  // round the middle of the figure
constexpr float kProbeHeight = 0.45f;
const wl::Color kRim{1, 0.86f, 0.35f, 0.95f};
constexpr float kRimPixels = 2.5f;
}  // namespace

void HeroOutline描边::LateUpdate() {
  wl::SpriteRenderer* from = body.get();
  wl::SpriteRenderer* to = copy.get();
  if (!from || !to) return;
  bool covered = false;
  if (GameFeel::enabled) {
    const wl::Vec3 feet = transform().position();
    for (wl::Collider2D* c : wl::Physics2D::OverlapCircleAll({feet.x, feet.y + kProbeHeight}, kProbeRadius, 1 << enemyLayer))
      if (!c->isTrigger && c->transform().position().y < feet.y) {  // stands in front of him
        covered = true;
        break;
      }
  }
  to->SetEnabled(covered);
  if (!covered) return;
  to->sprite = from->sprite;
  to->flipX = from->flipX;
  to->flipY = from->flipY;
  to->color = from->color;
  to->outlinePixels = kRimPixels;
  to->outlineColor = kRim;
}
