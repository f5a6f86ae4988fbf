/*
 * Lays out a grid of skill effects from a table that pairs each skill's name with a function that
 * places its effect. The builder sets up the camera, fills the table, then walks it once, handing
 * each function the centre of its cell and the skill object's name, and writes the caption below.
 * The functions place effect templates marked with the skill, or plain unmarked pictures. They
 * capture the builder's locals by reference, so they must run before it returns; the one piece of
 * work put off until later, the linked arcs, keeps its own copies instead.
 */
#include "examples/SkillGallery.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "combat/SkillSource.h"
#include "content/EffectPrefabs.h"
#include "content/ProjectilePrefabs.h"
#include "content/kit/WorldKit.h"
#include "core/ResourcePaths.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "projectiles/FXParabola.h"
#include "skills/SkillCatalog.h"
#include "examples/OnStart.h"

namespace {
using namespace wl;

constexpr int kColumns = 5;
constexpr Vec2 kCell{2.7f, 1.95f};  // at 135 pixels a unit on a 1080-line screen

// Puts an effect template in play at a point, marked with its skill as the skill would.
GameObject* Effect(const std::string& path, const std::string& skill, Vec2 at, float degrees = 0) {
  GameObject* fx = Resources::Instantiate(path);
  // Callers that use the result have to expect null: a template that cannot be created leaves its
  // cell empty and the rest of the gallery goes on.
  if (!fx) return nullptr;
  SkillSource技能来源::Mark(fx, skill);
  fx->transform().SetPosition({at.x, at.y, 0});
  fx->transform().SetLocalEulerAngles({0, 0, degrees});
  return fx;
}

GameObject* Picture(const std::string& picture, Vec2 at, float scale, int order = 30) {
  SpriteRenderer* s = kit::SpriteChild(nullptr, picture, picture, order);
  s->transform().SetPosition({at.x, at.y, 0});
  s->transform().SetLocalScale({scale, scale, 1});
  return &s->gameObject();
}

void Line(const std::string& path, const std::string& skill, std::vector<Vec3> points) {
  // The object is placed at the origin, unturned, because the points already include the cell's
  // centre; moving it to the cell as well could shift the line twice. A template without a
  // LineRenderer is still created but gets no points.
  if (GameObject* fx = Effect(path, skill, {}))
    if (auto* line = fx->GetComponent<LineRenderer>()) line->SetPositions(points);
}

// A fan of projectiles along +x, `spread` degrees apart.
void Fan(const std::string& path, const std::string& skill, Vec2 at, int count, float spread) {
  for (int i = 0; i < count; ++i) {
    // Subtracting half of count - 1 centres the fan on the +x axis: 5 projectiles 15 degrees apart
    // get -30, -15, 0, 15 and 30.
    const float deg = spread * (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f);
    const float r = deg * kDeg2Rad;
    // Each projectile starts 0.6 from the common point along its own heading and is turned to the
    // same angle, so the fan looks as if it left one spot.
    Effect(path, skill, at + Vec2{std::cos(r), std::sin(r)} * 0.6f, deg);
  }
}

struct Entry {
  const char* skill;  // the skill object's name, "Skill" + this
  std::function<void(Vec2 centre, const std::string& id)> place;
};

void BuildSkillGallery() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 4;
  camera->backgroundColor = Color::FromHex("#3B4A3A");

  // These three objects are made just to read their path members. arcPath below refers into the
  // first, so they have to live as long as the table is in use.
  const Skill冥道残月 paths;  // every skill object carries the effect paths
  const Skill死亡爆炸 bombs;
  const Skill来回飞镖 boomerang;
  const std::string& arcPath = paths.Path_FX炫彩电弧线;
  // A const reference also keeps alive a string converted on the spot, so the functions below can
  // capture these names whatever string type the constants have.
  const std::string& chainPath = kFX抛物线预制体;
  const std::string& swordPath = kFX飞剑;
  const std::string& markerPath = kFX目标点指示器;
  const std::string& bladePath = kFX转刀;
  const auto at3 = [](Vec2 c, float x, float y) { return Vec3{c.x + x, c.y + y, 0}; };

  const std::vector<Entry> entries = {
      {"疾风之弓", [&](Vec2 c, const std::string& id) { Fan(paths.str_FX急速弓箭, id, c + Vec2{-0.9f, 0}, 3, 8); }},
      {"弓箭连发", [&](Vec2 c, const std::string& id) { Fan(paths.str_FX急速弓箭, id, c + Vec2{-0.9f, 0}, 5, 15); }},
      {"疾风之刃", [&](Vec2 c, const std::string& id) { Fan(paths.str_FX飓风特效, id, c + Vec2{-0.8f, 0}, 3, 20); }},
      {"飓风", [&](Vec2 c, const std::string& id) { Effect(paths.str_Fx飓风1001, id, c); }},
      {"来回飞镖", [&](Vec2 c, const std::string& id) { Effect(boomerang.str_FX来回飞镖, id, c, 30); }},
      {"转刀旋转",
       [&](Vec2 c, const std::string& id) {
         for (int i = 0; i < 3; ++i) {
           // Three blades a third of a turn apart, at 0, 120 and 240 degrees; the angle is in
           // radians for cos and sin and goes back to degrees for Effect.
           const float a = kPi * 2 * static_cast<float>(i) / 3;
           Effect(bladePath, id, c + Vec2{std::cos(a), std::sin(a)} * 0.7f, a / kDeg2Rad);
         }
       }},
      {"大河剑意",
       [&](Vec2 c, const std::string& id) {
         Effect(markerPath, id, c + Vec2{0, -0.6f});
         Effect(swordPath, id, c + Vec2{-0.5f, 0.3f});
         Effect(swordPath, id, c + Vec2{0.5f, 0.5f});
       }},
      {"剑荡四方", [&](Vec2 c, const std::string& id) { Effect(paths.str_Fx剑荡四方, id, c); }},
      {"击退", [&](Vec2 c, const std::string& id) { Effect(paths.str_Fx击退, id, c); }},
      {"冥道残月", [&](Vec2 c, const std::string& id) { Effect(paths.str_FX黑洞, id, c); }},
      {"死亡爆炸",
       [&](Vec2 c, const std::string& id) {
         Effect(bombs.strFX炸弹, id, c + Vec2{-0.8f, 0.2f});
         Effect(paths.str_FX死亡爆炸, id, c + Vec2{0.5f, 0});
       }},
      {"毒雾泥塘", [&](Vec2 c, const std::string& id) { Effect(paths.str_FX毒雾泥塘, id, c); }},
      {"泡泡攻击", [&](Vec2 c, const std::string& id) { Effect(paths.str_FX泡泡攻击, id, c); }},
      {"奔雷咒",
       [&](Vec2 c, const std::string& id) {
         Line(arcPath, id, {at3(c, -1.3f, 0.6f), at3(c, -0.2f, -0.4f)});
         // Starts at the point where the first arc ends, (-0.2, -0.4) from the centre, so the two
         // read as one chain.
         Line(arcPath, id, {at3(c, -0.2f, -0.4f), at3(c, 1.2f, 0.3f)});
       }},
      {"死亡射线",
       [&](Vec2 c, const std::string& id) {
         GameObject* first = Picture(ResourcePaths::EnemyPicture(10), c + Vec2{0, 0.2f}, 0.5f);
         GameObject* second = Picture(ResourcePaths::EnemyPicture(10), c + Vec2{0.9f, -0.3f}, 0.5f);
         // Drawn once the arcs have woken (they size their lines then), as the chain draws them.
         GameObject* a = Effect(chainPath, id, {});
         GameObject* b = Effect(chainPath, id, {});
         // Refs, copied into the callback by [=], because it runs after this function has
         // returned, when its locals are gone. The arcs are tested again before use, since either
         // may have failed to appear.
         Ref<GameObject> arcA = a, arcB = b, to1 = first, to2 = second;
         const Vec3 from = at3(c, -0.9f, -0.2f);
         GameObject::Create("Chain")->AddComponent<OnStart>()->run = [=] {
           if (auto* arc = arcA ? arcA->GetComponent<FX抛物线>() : nullptr) arc->DrawLine(from, to1.get(), 0);
           // The second arc runs from the first picture's position to the second picture, carrying
           // the chain on from where the first arc ended.
           if (auto* arc = arcB ? arcB->GetComponent<FX抛物线>() : nullptr) arc->DrawLine(to1->transform().position(), to2.get(), 0);
         };
       }},
      {"无双乱舞",
       [&](Vec2 c, const std::string& id) {
         Effect(Skill无双乱舞::kPath雷动三千, id, c);
         // Order -5 in place of the default 30 puts the range picture beneath the other pictures.
         Picture(ResourcePaths::kFx施法范围, c, 0.5f, -5);
       }},
      {"眩晕",
       [&](Vec2 c, const std::string&) {
         Picture(ResourcePaths::EnemyPicture(10), c + Vec2{0, -0.2f}, 0.7f);
         // Order 31 is one above the enemy's 30, so the stun picture is drawn over it.
         Picture(ResourcePaths::kFx眩晕特效, c + Vec2{0, 0.55f}, 1, 31);
       }},
      {"生命恢复", [&](Vec2 c, const std::string&) { Picture(ResourcePaths::kFx生命恢复, c, 1); }},
      {"吸血", [&](Vec2 c, const std::string&) { Picture(ResourcePaths::kFx吸血, c, 1); }},
  };

  // The first column lies two cells left of the middle, at x = -5.4, and the first row at y =
  // 3.125. The added 0.2 lifts the grid to leave room for the captions: the lowest stand at about
  // -3.54, inside the view's edge at -4.
  const float left = -kCell.x * (kColumns - 1) * 0.5f, top = kCell.y * 1.5f + 0.2f;
  for (size_t i = 0; i < entries.size(); ++i) {
    // The remainder picks the column and the whole-number division the row, so it must happen
    // before the cast to float. Entry 7 falls in column 2, row 1, at (0, 1.175).
    const Vec2 centre{left + kCell.x * static_cast<float>(i % kColumns), top - kCell.y * static_cast<float>(i / kColumns)};
    entries[i].place(centre, std::string("Skill") + entries[i].skill);
    TextMesh* name = kit::WorldText(nullptr, "Name", 0.22f);
    name->transform().SetPosition({centre.x, centre.y - kCell.y * 0.42f, 0});
    name->SetText(entries[i].skill);
    name->outlineColor = Color(0.05f, 0.05f, 0.05f, 0.9f);
    name->sortingOrder = 300;
  }
}

}  // namespace

void RegisterSkillGallery() { SceneManager::Register("skill-gallery", BuildSkillGallery); }
