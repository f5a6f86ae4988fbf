#include "content/HeroOutline.h"

#include "content/GameFeel.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Shape2D.h"
#include "enemies/Agent.h"
#include "enemies/EnemyController.h"
#include "enemies/RVOManager.h"

namespace {
const wl::Color kRim{1, 0.86f, 0.35f, 0.95f};
constexpr float kRimPixels = 2.5f;
}  // namespace

// The bodies on the enemy layer are the crowd's enemies: walking its record and looking closer
// only at those lower on the ground is far cheaper than testing every collider in the world.
bool HeroOutline描边::EnemyInFront(wl::Vec3 feet) const {
  auto* crowd = RVO动态避障测试Manager::GetInstance();
  if (!crowd) return false;
  wl::Shape2D probe;
  probe.circle = true;
  probe.center = {feet.x, feet.y + kProbeHeight};
  probe.radius = kProbeRadius;
  wl::Shape2D shape;
  for (const auto& [id, ref] : crowd->Dic_Map壁障物体字典) {
    const Agent壁障物体* agent = ref.get();
    const EnemyController显示控制器* enemy = agent ? agent->enemy() : nullptr;
    const wl::Collider2D* c = enemy ? enemy->coll.get() : nullptr;
    if (!c || c->isTrigger || !c->isActiveAndEnabled() || c->gameObject().layer() != enemyLayer) continue;
    if (c->transform().position().y >= feet.y) continue;  // behind him
    c->FillWorldShape(shape);
    if (wl::Overlap(probe, shape)) return true;
  }
  return false;
}

void HeroOutline描边::LateUpdate() {
  wl::SpriteRenderer* from = body.get();
  wl::SpriteRenderer* to = copy.get();
  if (!from || !to) return;
  const bool covered = GameFeel::enabled && EnemyInFront(transform().position());
  to->SetEnabled(covered);
  if (!covered) return;
  to->sprite = from->sprite;
  to->flipX = from->flipX;
  to->flipY = from->flipY;
  to->color = from->color;
  to->outlinePixels = kRimPixels;
  to->outlineColor = kRim;
}
