#include "content/EnemyPrefabs.h"

#include "content/DeathSplash.h"
#include "content/EnemyFeel.h"
#include "content/FigureScale.h"
#include "content/kit/WorldKit.h"
#include "core/ResourcePaths.h"
#include "enemies/Agent.h"
#include "enemies/EnemyAttackRange.h"
#include "enemies/EnemyController.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "world/StageDepthSort.h"

namespace {

// How a kind of enemy looks; everything else is shared.
struct EnemyLook {
  float scale;
  wl::Color tint;
  wl::Color labelColor;
  const char* mark = nullptr;  // a picture that changes the outline: the elite's pennant, the boss's ring
  wl::Vec3 markAt{};
  float markScale = 1;
  int markOrder = 0;
};

// Same order as the hero and obstacles, so all three are drawn by the depth of their feet.
constexpr int kBodyOrder = kStandingSortingOrder;
constexpr int kBarOrder = 20;  // over every enemy body
constexpr int kSplashOrder = 6;  // ink splashes and foot shadows: over the drops, under the bodies

wl::GameObject* BuildEnemy(const std::string& name, const EnemyLook& look) {
  wl::GameObject* root = wl::GameObject::Create(name);
  root->SetTag("Enemy");
  root->SetLayer(kEnemyLayer);
  root->transform().SetLocalScale({look.scale, look.scale, 1});
  // The position is the enemy's feet (the controller stands the picture on it); the body is
  // the lower half of the figure.
  auto* body = root->AddComponent<wl::CircleCollider2D>();
  body->radius = 0.22f;
  body->offset = {0, 0.22f};
  root->AddComponent<wl::Rigidbody2D>()->bodyType = wl::BodyType::Kinematic;
  root->AddComponent<Agent壁障物体>();
  auto* enemy = root->AddComponent<EnemyController显示控制器>();

  // A soft shadow grounds the figure, so it stands out from a ground of its own colours.
  wl::SpriteRenderer* shadow = kit::SpriteChild(root, "Shadow", ResourcePaths::kPlayerShadow, kSplashOrder);
  shadow->transform().SetLocalScale({0.55f, 0.55f, 1});

  wl::GameObject* picture = wl::GameObject::Create("BodySpr", root);
  picture->transform().SetLocalScale({kFigureScale, kFigureScale, 1});
  auto* sprite = kit::Sprite(picture, ResourcePaths::EnemyPicture(1), kBodyOrder);
  sprite->color = look.tint;
  enemy->spr = sprite;

  if (look.mark) {
    wl::SpriteRenderer* mark = kit::SpriteChild(root, "Mark", look.mark, look.markOrder);
    mark->transform().SetLocalPosition(look.markAt);
    mark->transform().SetLocalScale({look.markScale, look.markScale, 1});
  }

  // A pale trailing fill follows the red one down, over every enemy body.
  const kit::HealthBar bar = kit::BuildHealthBar(root, {0, 0, 0}, {0.42f, 0.5f, 1}, kBarOrder, true);
  enemy->HPtiao = bar.fill;
  enemy->midHptiao = bar.trail;

  wl::TextMesh* level = kit::WorldText(root, "LvText", 0.2f);
  level->color = look.labelColor;
  level->outlineColor = {0.95f, 0.92f, 0.85f, 0.7f};
  enemy->LvText = level;

  auto* feel = root->AddComponent<EnemyFeel受击表现>();
  feel->bar = &bar.fill->gameObject();
  for (wl::SpriteRenderer* s : bar.fill->gameObject().GetComponentsInChildren<wl::SpriteRenderer>()) feel->barSprites.push_back(s);
  feel->label = level;

  // A unit circle scaled by the attack radius round the body; the player's body entering it is
  // in reach.
  wl::GameObject* reach = wl::GameObject::Create("攻击半径spr", root);
  reach->transform().SetLocalPosition({0, 0.22f, 0});
  reach->SetLayer(kEnemyReachLayer);
  kit::Trigger(reach, 1);
  enemy->攻击半径spr = reach;
  enemy->Enemy攻击范围检测 = reach->AddComponent<Enemy攻击范围检测>();
  return root;
}

// Under every body, over the ground and the drops.
wl::GameObject* BuildDeathSplash() {
  wl::GameObject* root = wl::GameObject::Create("死亡墨迹");
  auto* splash = root->AddComponent<DeathSplash墨迹>();
  splash->splash = kit::SpriteChild(root, "Splash", ResourcePaths::kFx墨迹, kSplashOrder);
  return root;
}

}  // namespace

void RegisterEnemyPrefabs() {
  wl::Resources::RegisterTemplate(DeathSplash墨迹::kPath, BuildDeathSplash);
  wl::Physics2D::SetLayerName(kEnemyLayer, "Enemy");
  wl::Physics2D::SetLayerName(kEnemyReachLayer, "EnemyReach");
  wl::Physics2D::IgnoreLayerCollision(kEnemyReachLayer, kEnemyLayer);
  wl::Physics2D::IgnoreLayerCollision(kEnemyReachLayer, kEnemyReachLayer);
  wl::Resources::RegisterTemplate(kEnemy普通预制体, [] {
    return BuildEnemy("Enemy普通", {1.0f, wl::Color::white, {0.12f, 0.1f, 0.08f, 1}});
  });
  wl::Resources::RegisterTemplate(kEnemy精英预制体, [] {
    // The pennant stands behind the body (a hair farther from the camera), over its shoulder.
    return BuildEnemy("Enemy精英", {1.35f, {1, 0.72f, 0.72f, 1}, {0.75f, 0.12f, 0.08f, 1}, ResourcePaths::kEnemy精英旗,
                                    {0.14f, 0.62f, 0.0001f}, 0.55f, kBodyOrder});
  });
  wl::Resources::RegisterTemplate(kEnemyBOSS预制体, [] {
    return BuildEnemy("EnemyBOSS", {1.8f, {0.85f, 0.7f, 1, 1}, {0.45f, 0.1f, 0.55f, 1}, ResourcePaths::kEnemyBOSS光环,
                                    {0, 0.02f, 0}, 0.6f, kSplashOrder});
  });
}
