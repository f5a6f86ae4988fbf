/*
 * Builds the skills' effect objects in code and registers each builder under a resource path. Most
 * builders start from Area, which gives a root, a picture, an optional trigger and a lifetime, and
 * then add behaviour components and, for some, a kit carrier. The blade spawner and the sword rain
 * have no picture of their own: they hold the paths of other templates, so the blade, flying sword
 * and aim marker must stay in the same table. RegisterEffectPrefabs joins the paths to the
 * builders.
 */
#include "content/EffectPrefabs.h"

#include <functional>

#include "combat/RangeCast.h"
#include "content/kit/EffectKit.h"
#include "content/kit/WorldKit.h"
#include "core/ResourcePaths.h"
#include "enemies/FXbase.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "projectiles/FXAreas.h"
#include "projectiles/FXBlackHole.h"
#include "projectiles/FXBladeSpawner.h"
#include "projectiles/FXBomb.h"
#include "projectiles/FXOrbitBlade.h"
#include "projectiles/FXOrbiters.h"
#include "projectiles/FXSwordRain.h"
#include "skills/SkillCatalog.h"

namespace {

namespace paths = ResourcePaths;
using Duration = E_弹道伤害持续类型;

// A picture-and-trigger effect: its behaviour is added by the caller.
wl::GameObject* Area(const std::string& path, const std::string& picture, float scale, float radius, float life) {
  wl::GameObject* root = kit::EffectRoot(path);
  kit::EffectPicture(root, picture, scale);
  // A radius of 0 means a picture without a trigger; the bomb, the aim marker and the dash aura
  // use this.
  if (radius > 0) kit::Trigger(root, radius);
  kit::Lifetime(root, life);
  return root;
}

wl::GameObject* BuildBladeSpawner(const std::string& path) {
  // The root is named after the last part of the path: "a/b/c" gives "c". A path without a slash
  // is kept whole, because npos + 1 wraps to 0.
  wl::GameObject* root = wl::GameObject::Create(path.substr(path.rfind('/') + 1));
  root->AddComponent<FX转刀旋转生成控制器>()->Prefab预制体 = kFX转刀;
  kit::Lifetime(root, 2.6f);  // the swing and the throw
  return root;
}

wl::GameObject* BuildBlade(const std::string& path) {
  wl::GameObject* root = Area(path, paths::kFx转刀, 0.7f, 0.25f, 4);
  root->AddComponent<FX剑阵旋转>();
  kit::Carrier(root, Duration::多次碰撞);
  // Only the child picture gets this spin, not the root with its trigger. The result of Find is
  // used unchecked, so the child must be called "Sprite".
  root->transform().Find("Sprite")->gameObject().AddComponent<自转控制器>()->speed = 4;
  return root;
}

wl::GameObject* BuildBomb(const std::string& path) {
  // The bomb has neither trigger nor carrier; the explosion, a template of its own, has both.
  wl::GameObject* root = Area(path, paths::kFx炸弹, 0.6f, 0, 4);
  root->AddComponent<FX炸弹>();
  return root;
}

wl::GameObject* BuildExplosion(const std::string& path) {
  wl::GameObject* root = Area(path, paths::kFx爆炸, 1.4f, 1.1f, 0.5f);
  kit::Carrier(root, Duration::多次碰撞);
  return root;
}

wl::GameObject* BuildBubble(const std::string& path) {
  wl::GameObject* root = Area(path, paths::kFx泡泡, 0.8f, 0.35f, 4);
  root->AddComponent<FX泡泡Move小球弹跳>();
  kit::Carrier(root, Duration::多次碰撞);
  return root;
}

// Grows five-fold once thrown, so it starts small.
wl::GameObject* BuildBlackHole(const std::string& path) {
  wl::GameObject* root = Area(path, paths::kFx黑洞, 0.35f, 0.3f, 4);
  root->AddComponent<FX黑洞>();
  return root;
}

wl::GameObject* BuildPoisonPool(const std::string& path) {
  wl::GameObject* root = Area(path, paths::kFx毒雾泥塘, 1.1f, 0.9f, 3);
  // The damage duration is set on the pool's own component here, where other effects pass it to
  // kit::Carrier.
  root->AddComponent<FX毒雾泥塘>()->E_弹道伤害持续类型 = Duration::多次碰撞;
  return root;
}

wl::GameObject* BuildSwordSweep(const std::string& path) {
  wl::GameObject* root = Area(path, paths::kFx剑荡四方, 1.2f, 1.0f, 0.45f);
  root->AddComponent<FX剑荡四方>();
  return root;
}

wl::GameObject* BuildKnockback(const std::string& path) {
  wl::GameObject* root = Area(path, paths::kFx击退, 1.6f, 1.6f, 0.5f);
  root->AddComponent<FX击退特效>();
  root->AddComponent<FX疾风领域>();
  return root;
}

wl::GameObject* BuildSwordRain(const std::string& path) {
  wl::GameObject* root = wl::GameObject::Create(path.substr(path.rfind('/') + 1));
  auto* rain = root->AddComponent<FX大河剑意>();
  // These are template paths, not objects. The sword and the marker are given 3 seconds each by
  // their own builders, apart from the 2 seconds of this root.
  rain->Fir预制体 = kFX飞剑;
  rain->目标点指示器预制体 = kFX目标点指示器;
  kit::Lifetime(root, 2);
  return root;
}

wl::GameObject* BuildFlyingSword(const std::string& path) {
  wl::GameObject* root = Area(path, paths::kFx大河剑意, 1, 0.3f, 3);
  root->transform().Find("Sprite")->SetLocalEulerAngles({0, 0, 90});  // the picture points along x, the sword flies along y
  root->AddComponent<FX飞剑>();
  kit::Carrier(root, Duration::多次碰撞);
  return root;
}

wl::GameObject* BuildAimMarker(const std::string& path) { return Area(path, paths::kFx攻击指示器, 0.6f, 0, 3); }

wl::GameObject* BuildCastingRange(const std::string& path) {
  wl::GameObject* root = kit::EffectRoot(path);
  // With no picture, the object is just a trigger of radius 4 and its range component.
  kit::Trigger(root, 4);
  root->AddComponent<Range施法范围>();
  kit::Lifetime(root, 3);
  return root;
}

wl::GameObject* BuildDashAura(const std::string& path) { return Area(path, paths::kFx雷动三千, 1.2f, 0, 3); }

// Parked on a stunned enemy until the stun ends; hidden until the stun shows it.
wl::GameObject* BuildStunMark(const std::string& path) {
  // Unlike the other templates this one gets no kit::Lifetime, so no timer set here cuts a long
  // stun's mark short.
  wl::GameObject* root = wl::GameObject::Create(path.substr(path.rfind('/') + 1));
  kit::SpriteChild(root, "Sprite", paths::kFx眩晕特效, kit::kProjectileOrder + 2)->transform().SetLocalPosition({0, 0.9f, 0});
  root->AddComponent<FXbase>();
  root->AddComponent<FX眩晕特效>();
  return root;
}

// The builder is handed the path of its own entry, so the root's name and the registered path
// cannot drift apart.
struct EffectTemplate {
  std::string path;
  std::function<wl::GameObject*(const std::string&)> build;
};

}  // namespace

void RegisterEffectPrefabs() {
  // These two skill objects serve only as sources of path strings, which the table copies.
  const Skill冥道残月 skill;  // the effect paths every skill object carries
  const Skill死亡爆炸 bombs;
  const EffectTemplate templates[] = {
      {skill.str_FX转刀旋转控制器, BuildBladeSpawner},
      {kFX转刀, BuildBlade},
      {bombs.strFX炸弹, BuildBomb},
      {skill.str_FX死亡爆炸, BuildExplosion},
      {skill.str_FX泡泡攻击, BuildBubble},
      {skill.str_FX黑洞, BuildBlackHole},
      {skill.str_FX毒雾泥塘, BuildPoisonPool},
      {skill.str_Fx剑荡四方, BuildSwordSweep},
      {skill.str_Fx击退, BuildKnockback},
      {skill.str_Fx大河剑意, BuildSwordRain},
      {kFX飞剑, BuildFlyingSword},
      {kFX目标点指示器, BuildAimMarker},
      {Skill无双乱舞::kPath施法范围, BuildCastingRange},
      {Skill无双乱舞::kPath雷动三千, BuildDashAura},
      {skill.str_Fx眩晕, BuildStunMark},
  };
  // The lambda captures its entry by value: the table is gone when this function returns, and a
  // reference into it would dangle if the builder ran later.
  for (const EffectTemplate& t : templates)
    wl::Resources::RegisterTemplate(t.path, [t] { return t.build(t.path); });
}
