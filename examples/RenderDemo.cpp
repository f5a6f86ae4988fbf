// "RenderDemo": a still battle field that shows every kind of drawing the engine offers (ground,
// sprites sorted by height, tints, mirrored enemies, level labels, floating numbers, a laser,
// a chain of arcs, a trail, a minimap). For looking at renderer changes: --scene RenderDemo.
#include <cmath>
#include <string>

#include "content/kit/WorldKit.h"
#include "core/ResourcePaths.h"
#include "examples/RenderDemo.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"

namespace {
using namespace wl;
using namespace ResourcePaths;

constexpr int kLabelLayer = 6;  // kept off the minimap

// Circles a centre, so its trail has something to follow.
class Orbit : public Component {
 public:
  Vec2 centre;
  float radius = 2, speed = 3;
  void Update() override {
    // The angle comes straight from the clock instead of a step added each frame, so uneven frames
    // cannot make the orbit drift. At speed 3 a full turn of 2 pi takes about 2.1 units of time.
    float a = Time::time() * speed;
    transform().SetPosition({centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius});
  }
};

SpriteRenderer* Sprite(const std::string& picture, Vec2 at, int layer = 0) {
  // The order is cut to a whole number: y = 1.25 gives -125 and y = -9 gives 900. A caller that
  // needs a fixed order overwrites it through the returned pointer.
  auto* s = kit::SpriteChild(nullptr, picture, picture, static_cast<int>(-at.y * 100));  // lower is nearer
  s->transform().SetPosition({at.x, at.y});
  s->sortingLayer = layer;
  return s;
}

TextMesh* Label(const std::string& text, Vec2 at, float size) {
  TextMesh* t = kit::WorldText(nullptr, "Label", size);
  // Two separate layers are at work: the object layer is what a camera's culling mask tests, while
  // sortingLayer 2 below draws the text over the sprites at 0 and the lines at 1.
  t->gameObject().SetLayer(kLabelLayer);
  t->transform().SetPosition({at.x, at.y});
  t->SetText(text);
  t->sortingLayer = 2;
  return t;
}

LineRenderer* Line(std::vector<Vec3> points, float width, Color start, Color end) {
  auto* l = GameObject::Create("Line")->AddComponent<LineRenderer>();
  l->SetPositions(points);
  l->SetWidth(width);
  l->startColor = start;
  l->endColor = end;
  l->sortingLayer = 1;
  return l;
}

void BuildRenderDemo() {
  // A fixed seed and a fixed order of draws give the same field on each run; an extra draw early
  // on would shift everything picked after it.
  Rng rng(7);
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->orthographicSize = 5;

  GameObject* miniObj = GameObject::Create("Minimap Camera");
  miniObj->transform().SetPosition({0, 0, -10});
  auto* mini = miniObj->AddComponent<Camera>();
  mini->orthographicSize = 12;
  mini->viewport = {0.78f, 0.7f, 0.2f, 0.27f};
  mini->depth = 1;
  mini->backgroundColor = Color::FromHex("#10161C");
  // 1u << 6 is 64, and its inverse has every bit set but bit 6, so this camera drops the labels
  // and keeps the other layers.
  mini->cullingMask = ~(1u << kLabelLayer);

  const float tile = 256 / Texture::kDefaultPixelsPerUnit;
  // The ground has sorting layer -1 to itself, so its tiles need no order by height and are set
  // back to 0.
  for (float x = -16; x <= 16; x += tile)
    for (float y = -10; y <= 10; y += tile) Sprite(StagePicture("S1001", kMap地面), {x, y}, -1)->sortingOrder = 0;
  for (int i = 0; i < 14; ++i)
    Sprite(StagePicture("S1001", i % 2 ? kMap树 : kMap岩石), {rng.Range(-15.0f, 15.0f), rng.Range(-9.0f, 9.0f)});

  // The orders by height in this layer stay within about -900 to 900, so -10000 puts the shadow
  // beneath hero, enemies and scenery alike.
  Sprite(kPlayerShadow, {0, -0.3f})->sortingOrder = -10000;
  Sprite(HeroFrame(kHeroIdle, 0), {0, 0});
  Label("<color=#FFE080>少侠</color> Lv.12", {0, 0.55f}, 0.22f);

  for (int i = 0; i < 60; ++i) {
    // A turn of 2.4 radians per enemy scatters them round the hero, and the radius cycles through
    // seven steps from 2.2 to 7.6, so none stands on him. For i = 8, a is 19.2 and r is 3.1.
    float a = static_cast<float>(i) * 2.4f, r = 2.2f + static_cast<float>(i % 7) * 0.9f;
    Vec2 at{std::cos(a) * r * 1.6f, std::sin(a) * r};
    auto* e = Sprite(EnemyPicture(rng.Range(0, 40)), at);
    e->flipX = at.x > 0;  // face the player
    if (i % 9 == 0) e->color = Color(1, 0.45f, 0.45f, 1);  // just hit
    // At i = 0 both tests hold and this later one wins, so that enemy is faded, not red.
    if (i % 13 == 0) e->color = Color(1, 1, 1, 0.45f);     // fading out
    Label("Lv." + std::to_string(3 + i % 20), {at.x, at.y + 0.5f}, 0.16f);
  }
  Label("<color=#FF2000>BJ</color><color=#FFF000>1288</color>", {1.6f, 1.4f}, 0.3f);
  Label("<color=#FF2000>毒</color><color=#12FF00>37</color>", {-2.4f, 0.9f}, 0.26f);
  Label("<color=#FF2000></color><color=#00E4FF>闪避</color>", {-1.2f, -1.6f}, 0.26f);

  Line({{0, 0}, {5.5f, 2.6f}}, 0.12f, Color::FromHex("#9FE8FF"), Color::FromHex("#9FE8FF").WithAlpha(0.1f));
  Line({{0, 0.2f}, {-2.6f, 2.2f}, {-4.1f, 0.9f}, {-5.8f, 2.8f}}, 0.06f, Color::FromHex("#E0A0FF"),
       Color::FromHex("#E0A0FF"));

  GameObject* fire = GameObject::Create("Fireball");
  kit::Sprite(fire, kFx火球, 0)->sortingLayer = 1;
  auto* orbit = fire->AddComponent<Orbit>();
  orbit->centre = {0, 0};
  orbit->radius = 1.8f;
  auto* trail = fire->AddComponent<TrailRenderer>();
  trail->time = 0.35f;
  trail->startWidth = 0.25f;
  trail->startColor = Color::FromHex("#FFB040");
  trail->endColor = Color::FromHex("#FF4000").WithAlpha(0);
}
}  // namespace

void RegisterRenderDemo() { SceneManager::Register("RenderDemo", BuildRenderDemo); }
