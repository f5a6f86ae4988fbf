#pragma once
// A crowded battle frame for the drawing benchmarks: sprites of a few soft-edged pictures in
// random sorting order (as y-sorting leaves them), world labels whose numbers change every
// frame and trailing polylines, round a camera at the origin.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"

namespace wl::bench {

struct BattleSize {
  int sprites, labels, lines;
  int pictures = 3;  // different pictures the sprites take turns with
  float viewSize = 5;  // the camera's half height in world units
  float spread = 1;    // things stand in a box this many times the view's size (1: all in view)
  float inked = 1;     // the disc's width in its picture (0.6: a third of the square, as in enemy art)
};

// The crowd of a 10,000-enemy fill: 12 enemy-sized pictures inked as enemy art is (a 63x86
// figure in 128x128 is about a third of its square; discs 0.6 of their picture wide are as much).
inline constexpr BattleSize kBattle{.sprites = 10000, .labels = 1000, .lines = 100, .pictures = 12, .inked = 0.6f};

// kBattle with the camera's half height `view`, things spread over `spread` views.
inline BattleSize BattleAt(int64_t view, int64_t spread) {
  BattleSize size = kBattle;
  size.viewSize = static_cast<float>(view);
  size.spread = static_cast<float>(spread);
  return size;
}

// A soft-edged disc, inked across `inked` of the picture's width, clear round it.
inline std::shared_ptr<Texture> Disc(int size, uint32_t rgb, float inked) {
  std::vector<uint32_t> px(static_cast<size_t>(size) * size);
  const float c = size * 0.5f, r = c * inked;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float d = std::hypot(x + 0.5f - c, y + 0.5f - c) / r;
      uint32_t a = d >= 1 ? 0 : d > 0.85f ? static_cast<uint32_t>((1 - d) / 0.15f * 255) : 255;
      px[static_cast<size_t>(y) * size + x] = rgb | a << 24;
    }
  return Texture::FromPixels(size, size, px);
}

class BattleScene {
 public:
  // Resets the engine and builds the scene for a width x height target.
  BattleScene(const BattleSize& size, int width, int height) {
    Engine::Get().Reset();
    Rng rng(1);
    GameObject* cam = GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = size.viewSize;

    const Vec2 half = Vec2{size.viewSize * static_cast<float>(width) / static_cast<float>(height), size.viewSize} *
                      size.spread;
    const auto inView = [&] { return Vec3{rng.Range(-half.x, half.x), rng.Range(-half.y, half.y)}; };
    const int sizes[3] = {128, 144, 96};
    const uint32_t colours[3] = {0x3050A0, 0x40A040, 0xA04030};
    for (int i = 0; i < size.pictures; ++i)
      pictures_.push_back(
          Disc(sizes[i % 3] - 8 * (i / 3), colours[i % 3] + 0x101010u * static_cast<uint32_t>(i / 3), size.inked));
    for (int i = 0; i < size.sprites; ++i) {
      GameObject* g = GameObject::Create("Enemy");
      g->transform().SetPosition(inView());
      auto* s = g->AddComponent<SpriteRenderer>();
      s->sprite = pictures_[i % pictures_.size()];
      s->flipX = i % 2 == 0;
      s->sortingOrder = rng.Range(-500, 500);
      if (i % 7 == 0) s->color = Color(1, 0.5f, 0.5f, 0.8f);
    }
    for (int i = 0; i < size.labels; ++i) {
      GameObject* g = GameObject::Create("Number");
      g->transform().SetPosition(inView());
      auto* t = g->AddComponent<TextMesh>();
      t->characterSize = 0.2f;
      labels_.push_back(t);
    }
    for (int i = 0; i < size.lines; ++i) {
      auto* l = GameObject::Create("Line")->AddComponent<LineRenderer>();
      Vec3 p = inView();
      std::vector<Vec3> points;
      for (int k = 0; k < 6; ++k) points.push_back(p + Vec3{k * 0.5f, rng.Range(-0.4f, 0.4f)});
      l->SetPositions(points);
      l->SetWidth(0.06f);
      l->startColor = Color(0.6f, 0.9f, 1, 1);
      l->endColor = Color(0.6f, 0.9f, 1, 0.1f);
    }
  }
  ~BattleScene() { Engine::Get().Reset(); }

  // New numbers on every label, as damage numbers change from frame to frame.
  void NextFrame() {
    ++frame_;
    for (size_t i = 0; i < labels_.size(); ++i)
      labels_[i]->SetText("<color=#FF2000>BJ</color><color=#FFF000>" +
                          std::to_string(frame_ * 7 + static_cast<int>(i) * 13) + "</color>");
  }

 private:
  std::vector<std::shared_ptr<Texture>> pictures_;
  std::vector<TextMesh*> labels_;
  int frame_ = 0;
};

}  // namespace wl::bench
