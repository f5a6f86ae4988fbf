#include "content/PlayerPrefab.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/EnemyPrefabs.h"
#include "content/FigureScale.h"
#include "content/HealFeel.h"
#include "content/HeroOutline.h"
#include "content/kit/WorldKit.h"
#include "core/ResourcePaths.h"
#include "combat/Dash.h"
#include "combat/Player_.h"
#include "combat/Player_Attack.h"
#include "combat/PlayerManger.h"
#include "combat/RangeAttack.h"
#include "combat/Shadow.h"
#include "combat/ZDManger.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace {

constexpr float kFeetPivot = 10.0f / 128;  // the hero's feet sit near y = 118 of 128
// The ring picture's radius at scale 1 (256 px at 200 px per unit); the trigger matches it.
constexpr float kRingRadius = 0.64f;
// World radius of the attack range per unit of its scale, and of the pickup range.
constexpr float kAttackRangeUnit = 3.5f;
constexpr float kPickupRangeUnit = 4;

constexpr int kShadowOrder = 4, kBodyOrder = 10, kHandOrder = 11, kIndicatorOrder = 12, kBarOrder = 20;
constexpr int kRangeOrder = -5;

// Figures stand on their feet, so the body rests exactly on the root while drawn above it.
std::shared_ptr<wl::Texture> Standing(const std::string& path) {
  auto t = wl::Resources::Load<wl::Texture>(path);
  if (t) {
    t->pivot = {0.5f, kFeetPivot};
    t->pixelsPerUnit = wl::Texture::kDefaultPixelsPerUnit / kFigureScale;
  }
  return t;
}

std::vector<std::shared_ptr<wl::Texture>> HeroFrames(const char* pose, int count) {
  std::vector<std::shared_ptr<wl::Texture>> frames;
  for (int i = 0; i < count; ++i)
    if (auto t = Standing(ResourcePaths::HeroFrame(pose, i))) frames.push_back(std::move(t));
  return frames;
}

wl::AnimState State(const char* name, const char* pose, int count, float fps, std::vector<std::string> when) {
  return wl::AnimState{name, HeroFrames(pose, count), fps, true, std::move(when)};
}

wl::GameObject* BuildBody(wl::GameObject* root, Player_显示控制器& display) {
  wl::GameObject* body = wl::GameObject::Create("BodySpr玩家身体部分", root);
  auto idle = HeroFrames(ResourcePaths::kHeroIdle, 1);
  kit::Sprite(body, idle.empty() ? nullptr : idle.front(), kBodyOrder);
  auto* animator = body->AddComponent<wl::Animator>();
  // Specific states first: the first whose parameters hold wins.
  using namespace ResourcePaths;
  animator->AddState(State("Attack", kHeroAttack, kHeroAttackFrames, 8, {"isAttck"}));
  animator->AddState(State("Bow", kHeroAttack, kHeroAttackFrames, 8, {"isBow"}));
  animator->AddState(State("Magic", kHeroAttack, kHeroAttackFrames, 8, {"isMagic"}));
  animator->AddState(State("Walk", kHeroWalk, kHeroWalkFrames, 8, {"isMoveing"}));
  animator->AddState(State("Idle", kHeroIdle, kHeroIdleFrames, 3, {}));
  display.BodySpr玩家身体部分 = body;
  display.animator = animator;

  for (auto [name, x, left] : {std::tuple{"L_WQ左手武器", 0.14f, true}, std::tuple{"R_WQ右手武器", -0.14f, false}}) {
    wl::GameObject* hand = wl::GameObject::Create(name, body);
    hand->transform().SetLocalPosition({x * kFigureScale, 0.22f * kFigureScale, 0});
    hand->transform().SetLocalScale({0.3f * kFigureScale, 0.3f * kFigureScale, 1});
    auto* weapon = kit::Sprite(hand, "", kHandOrder);
    weapon->SetEnabled(false);  // shown once a weapon is worn
    (left ? display.L_WQ_spr左手武器 : display.R_WQ_spr右手武器) = weapon;
  }
  return body;
}

// A ring with a matching trigger under a holder whose scale turns ring units into world units.
wl::GameObject* BuildRing(wl::GameObject* root, const char* holderName, const char* ringName, float unit,
                          wl::Color tint) {
  wl::GameObject* holder = wl::GameObject::Create(holderName, root);
  const float k = unit / kRingRadius;
  holder->transform().SetLocalScale({k, k, 1});
  wl::GameObject* ring = wl::GameObject::Create(ringName, holder);
  kit::Sprite(ring, ResourcePaths::kFx施法范围, kRangeOrder)->color = tint;
  kit::Trigger(ring, kRingRadius);
  return ring;
}

wl::GameObject* BuildPlayer() {
  wl::GameObject* root = wl::GameObject::Create("Player");
  root->SetTag("Player");
  root->AddComponent<wl::Rigidbody2D>()->bodyType = wl::BodyType::Dynamic;
  auto* feet = root->AddComponent<wl::CircleCollider2D>();
  feet->radius = 0.15f;
  feet->offset = {0, 0.08f};
  auto* display = root->AddComponent<Player_显示控制器>();
  display->moveSpeed = 3;
  root->AddComponent<PlayerManger>();
  root->AddComponent<ZDManger玩家战斗数据控制器>();
  auto* attack = root->AddComponent<Player_Attack战斗管理器>();

  wl::GameObject* body = BuildBody(root, *display);

  wl::GameObject* shadow = &kit::SpriteChild(root, "Shadow", ResourcePaths::kPlayerShadow, kShadowOrder)->gameObject();
  shadow->transform().SetLocalScale({0.6f, 0.6f, 1});
  shadow->AddComponent<Shadow脚底影子控制>()->playerBody = body;

  wl::GameObject* top = wl::GameObject::Create("Top头顶PZpos", root);
  top->transform().SetLocalPosition({0, 0.72f * kFigureScale, 0});
  display->Top头顶PZpos = top;

  wl::GameObject* attackRing =
      BuildRing(root, "AttackRange", "FW攻击范围", kAttackRangeUnit, {0.85f, 0.2f, 0.15f, 0.12f});
  attackRing->transform().SetLocalScale({0.45f, 0.45f, 0});  // melee until the first range update
  display->FW攻击范围 = attackRing->GetComponent<wl::SpriteRenderer>();
  attack->Range攻击范围 = attackRing->AddComponent<Range攻击范围>();

  wl::GameObject* pickupRing =
      BuildRing(root, "PickupRange", "FW拾取范围", kPickupRangeUnit, {0.3f, 0.8f, 0.6f, 0.06f});
  pickupRing->SetTag("Player拾取范围");
  display->FW拾取范围 = pickupRing->GetComponent<wl::SpriteRenderer>();

  wl::GameObject* firpos = wl::GameObject::Create("Firpos", root);
  firpos->transform().SetLocalPosition({0, 0.27f * kFigureScale, 0});
  display->Firpos = firpos;

  // The indicator's -x is its pointing axis; the picture points along +x, so it is turned over
  // inside. Turned half round itself, the indicator starts pointing outward.
  wl::GameObject* indicator = wl::GameObject::Create("FIR攻击指示器", root);
  indicator->transform().SetLocalPosition({0.9f, 0, 0});
  indicator->transform().SetLocalEulerAngles({0, 0, 180});
  wl::GameObject* arrow = wl::GameObject::Create("箭头", indicator);
  arrow->transform().SetLocalEulerAngles({0, 0, 180});
  kit::Sprite(arrow, ResourcePaths::kFx攻击指示器, kIndicatorOrder);
  display->FIR攻击指示器 = indicator;

  // Under the feet: over the head it would cut across the face while he jumps.
  display->HPtiao = kit::BuildHealthBar(root, {0, -0.12f, 0}, {0.36f, 0.45f, 1}, kBarOrder, false).fill;

  auto* outline = root->AddComponent<HeroOutline描边>();
  outline->body = body->GetComponent<wl::SpriteRenderer>();
  outline->copy = kit::SpriteChild(body, "Outline", "", HeroOutline描边::kOrder);
  outline->copy->SetEnabled(false);
  outline->enemyLayer = kEnemyLayer;

  auto* heals = root->AddComponent<HealFeel治疗表现>();
  for (auto [skill, picture, height] : {std::tuple{"Skill生命恢复", ResourcePaths::kFx生命恢复, 0.25f},
                                        std::tuple{"Skill吸血", ResourcePaths::kFx吸血, 0.45f}}) {
    wl::SpriteRenderer* bloom = kit::SpriteChild(root, picture, picture, HeroOutline描边::kOrder);
    bloom->transform().SetLocalPosition({0, height, 0});
    bloom->SetEnabled(false);
    heals->blooms.push_back({skill, bloom, 1.0f});
  }
  return root;
}

// One afterimage of the dash: its own silhouette picture, drawn under the hero, mirrored with it.
wl::GameObject* BuildAfterimage() {
  wl::GameObject* root = wl::GameObject::Create("Dash残影预制体");
  kit::Sprite(root, Standing(ResourcePaths::kFx残影冲刺), kBodyOrder - 1);
  auto* ghost = root->AddComponent<Dash残影预制体>();
  ghost->持续Time = 0.3f;
  ghost->is是否采集玩家spr = false;
  return root;
}

}  // namespace

void RegisterPlayerPrefab() {
  wl::Resources::RegisterTemplate(kPlayer预制体, BuildPlayer);
  wl::Resources::RegisterTemplate(Player_显示控制器::kPath残影, BuildAfterimage);
}
