#include "content/ProjectilePrefabs.h"

#include <functional>

#include "combat/RangeAttack.h"
#include "content/EnemyPrefabs.h"
#include "content/SkillLook.h"
#include "content/kit/EffectKit.h"
#include "content/kit/WorldKit.h"
#include "core/AutoobjectPoolPusbDestory.h"
#include "core/ResourcePaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Color.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "projectiles/BulletArc.h"
#include "projectiles/BulletDamge.h"
#include "projectiles/BulletFirArrow.h"
#include "projectiles/FXKnifeMarker.h"
#include "projectiles/FXLaser.h"
#include "projectiles/FXParabola.h"
#include "projectiles/FirParabolaChain.h"
#include "projectiles/FixedModeBullet.h"

namespace {

using Mode = BaseBullet_基类::E_Move移动方式;

const std::string kFX = "Prefabs预制体/FX特效/";
using kit::kProjectileOrder;

void AddTrail(wl::GameObject* root, wl::Color colour, float width) {
  auto* trail = root->AddComponent<wl::TrailRenderer>();
  trail->time = 0.2f;
  trail->startWidth = width;
  trail->startColor = colour;
  trail->endColor = colour.WithAlpha(0);
  trail->sortingOrder = kProjectileOrder - 1;
}

wl::LineRenderer* AddLine(wl::GameObject* root, wl::Color colour, float width) {
  auto* line = root->AddComponent<wl::LineRenderer>();
  line->SetWidth(width);
  line->startColor = colour;
  line->endColor = colour.WithAlpha(colour.a * 0.6f);
  line->sortingOrder = kProjectileOrder + 1;
  return line;
}

// A mode-driven projectile: its kind, its facing flag, picture, trigger and carrier.
template <class Kind>
Kind* AddBullet(wl::GameObject* root, bool facing, Mode mode = Mode::Null) {
  auto* bullet = root->AddComponent<Kind>();
  bullet->is是否Y轴朝向目标向量 = facing;
  bullet->E_Move = mode;
  return bullet;
}

// Where a projectile template is registered and how it is built.
struct ProjectileTemplate {
  std::string path;
  std::function<wl::GameObject*(const std::string&)> build;
};

// Fan projectiles keep the turn the fan gives them (no facing) and fly along it.
template <class Kind>
wl::GameObject* FanProjectile(const std::string& path, const std::string& picture, E_弹道伤害持续类型 duration,
                              wl::Color trail) {
  wl::GameObject* root = kit::EffectRoot(path);
  AddBullet<Kind>(root, false);
  kit::EffectPicture(root, picture, 1);
  kit::Trigger(root, 0.16f);
  kit::Carrier(root, duration);
  AddTrail(root, trail, 0.12f);
  kit::Lifetime(root, 3);
  return root;
}

wl::GameObject* BuildFireball(const std::string& path) {
  return FanProjectile<BulletFir火球>(path, ResourcePaths::kFx火球, E_弹道伤害持续类型::单次碰撞,
                                      {1, 0.45f, 0.1f, 0.8f});
}

wl::GameObject* BuildKnife(const std::string& path) {
  wl::GameObject* root = FanProjectile<BulletFir暗器飞刀>(path, ResourcePaths::kFx暗器飞刀,
                                                          E_弹道伤害持续类型::单次碰撞, {0.8f, 0.85f, 0.9f, 0.6f});
  root->AddComponent<FX飞刀>();
  return root;
}

wl::GameObject* BuildWindBlade(const std::string& path) {
  return FanProjectile<BulletFir飓风特效>(path, ResourcePaths::kFx飓风特效, E_弹道伤害持续类型::多次碰撞,
                                          {0.6f, 0.9f, 0.8f, 0.6f});
}

// The bow's arrow hurts its own target on arrival; it carries no contact carrier.
wl::GameObject* BuildArrow(const std::string& path) {
  wl::GameObject* root = kit::EffectRoot(path);
  root->AddComponent<BulletFir弓箭>();
  kit::EffectPicture(root, ResourcePaths::kFx弓箭, 0.8f);
  AddTrail(root, {1, 1, 0.85f, 0.5f}, 0.05f);
  kit::Lifetime(root, 10);  // a flight of 10 units takes about 3.75 s at 60 frames a second
  return root;
}

// Fired with no target along a direction, facing it.
wl::GameObject* BuildRapidArrow(const std::string& path) {
  wl::GameObject* root = kit::EffectRoot(path);
  AddBullet<Bullet急速弓箭>(root, true, Mode::Move直接朝向方向向量移动);
  kit::EffectPicture(root, ResourcePaths::kFx急速弓箭, 0.8f);
  auto* look = root->AddComponent<SkillLook技能外观>();  // the gale bow keeps the jade arrow, the barrage burns
  look->picture = root->transform().Find("Sprite")->gameObject().GetComponent<wl::SpriteRenderer>();
  look->standard = look->picture->sprite;
  if (auto barrage = wl::Resources::TryLoad<wl::Texture>(ResourcePaths::kFx弓箭连发))
    look->looks.emplace_back("Skill弓箭连发", std::move(barrage));
  kit::Trigger(root, 0.12f);
  kit::Carrier(root, E_弹道伤害持续类型::单次碰撞);
  AddTrail(root, {0.7f, 0.9f, 1, 0.5f}, 0.05f);
  kit::Lifetime(root, 3);
  return root;
}

// Moves to where its target stood and spins there, hurting everything that walks in.
wl::GameObject* BuildWhirlwind(const std::string& path) {
  wl::GameObject* root = kit::EffectRoot(path);
  AddBullet<FX飓风1001>(root, false);
  kit::EffectPicture(root, ResourcePaths::kFx飓风1001, 1);
  kit::Trigger(root, 0.4f);
  kit::Carrier(root, E_弹道伤害持续类型::多次碰撞);
  kit::Lifetime(root, 3);
  return root;
}

// The boomerang moves in its own axes, so it never turns (no facing).
wl::GameObject* BuildBoomerang(const std::string& path) {
  wl::GameObject* root = kit::EffectRoot(path);
  AddBullet<FX飞来骨飞刀>(root, false);
  kit::EffectPicture(root, ResourcePaths::kFx飞来骨飞刀, 1);
  kit::Trigger(root, 0.2f);
  kit::Carrier(root, E_弹道伤害持续类型::多次碰撞);
  kit::Lifetime(root, 5);
  return root;
}

// A lightning line between two points, drawn by whoever takes it; no damage.
wl::GameObject* BuildLightningArc(const std::string& path) {
  wl::GameObject* root = wl::GameObject::Create(path.substr(path.rfind('/') + 1));
  AddLine(root, {0.55f, 0.8f, 1, 1}, 0.12f)->SetPositionCount(2);
  kit::Lifetime(root, 0.5f);
  return root;
}

wl::GameObject* BuildChainArc(const std::string& path) {
  wl::GameObject* root = wl::GameObject::Create(path.substr(path.rfind('/') + 1));
  AddLine(root, {0.75f, 0.5f, 1, 1}, 0.1f);
  root->AddComponent<FX抛物线>();
  kit::Lifetime(root, 1);
  return root;
}

// The chain source collects the enemies around it in a range trigger that moves with it.
wl::GameObject* BuildChainSource(const std::string& path) {
  wl::GameObject* root = kit::EffectRoot(path);
  kit::Trigger(root, 6);
  auto* range = root->AddComponent<Range攻击范围>();
  auto* chain = root->AddComponent<Fir抛物线>();
  chain->Range攻击范围 = range;
  chain->抛物线预制体 = kFX抛物线预制体;
  kit::Lifetime(root, 3);
  return root;
}

wl::GameObject* BuildLaser(const std::string& path) {
  wl::GameObject* root = wl::GameObject::Create(path.substr(path.rfind('/') + 1));
  AddLine(root, {0.6f, 0.85f, 1, 0.9f}, 0.14f);
  root->AddComponent<FX激光射线>()->EnemyLayer = 1 << kEnemyLayer;
  kit::Lifetime(root, 1);
  return root;
}

}  // namespace

void RegisterProjectilePrefabs() {
  const std::string ballistic = kFX + "AFX弹道特效/";
  const ProjectileTemplate templates[] = {
      {ResourcePaths::kFir火球, BuildFireball},
      {ResourcePaths::kBullet暗器飞刀, BuildKnife},
      {ResourcePaths::kJF飓风特效, BuildWindBlade},
      {ResourcePaths::kBullet弓箭, BuildArrow},
      {ballistic + "ButtetFir/Bullet/Bullet弓箭/Bullet急速弓箭", BuildRapidArrow},
      {kFX + "VFXbuff特效/FX飓风1001/FX飓风1001", BuildWhirlwind},
      {ballistic + "FX飞来骨飞刀/FX飞来骨飞刀", BuildBoomerang},
      {ballistic + "ButtetFir/闪电电弧/FX炫彩电弧线", BuildLightningArc},
      {std::string(Bullet电弧::Path_FX炫彩电弧线), BuildLightningArc},
      {ballistic + "Fir抛物线/Fir抛物线", BuildChainSource},
      {kFX抛物线预制体, BuildChainArc},
      {ballistic + "FX激光射线/FX激光射线", BuildLaser},
  };
  for (const ProjectileTemplate& t : templates)
    wl::Resources::RegisterTemplate(t.path, [t] { return t.build(t.path); });
}
