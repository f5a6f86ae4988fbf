// A crowded battle frame drawn offscreen at 1920x1080 through the window's painter: 3,000
// sprites, 500 world labels whose numbers change every frame and 100 polylines.
#include <benchmark/benchmark.h>

#include <cmath>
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
#include "engine/render/OffscreenTarget.h"

namespace {
using namespace wl;

constexpr int kSprites = 3000, kLabels = 500, kLines = 100;

// A soft-edged disc, as enemy pictures are mostly opaque with transparent corners.
std::shared_ptr<Texture> Disc(int size, uint32_t rgb) {
  std::vector<uint32_t> px(static_cast<size_t>(size) * size);
  const float r = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
      uint32_t a = d >= 1 ? 0 : d > 0.85f ? static_cast<uint32_t>((1 - d) / 0.15f * 255) : 255;
      px[static_cast<size_t>(y) * size + x] = rgb | a << 24;
    }
  return Texture::FromPixels(size, size, px);
}

void BM_CrowdedFrame(benchmark::State& state) {
  Engine::Get().Reset();
  Rng rng(1);
  GameObject* cam = GameObject::Create("Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  Camera* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 5;

  OffscreenTarget target(1920, 1080);
  const Vec2 half{5.0f * 1920 / 1080, 5.0f};
  const auto inView = [&] { return Vec3{rng.Range(-half.x, half.x), rng.Range(-half.y, half.y)}; };

  const std::vector<std::shared_ptr<Texture>> pictures = {Disc(128, 0x3050A0), Disc(144, 0x40A040), Disc(96, 0xA04030)};
  for (int i = 0; i < kSprites; ++i) {
    GameObject* g = GameObject::Create("Enemy");
    g->transform().SetPosition(inView());
    auto* s = g->AddComponent<SpriteRenderer>();
    s->sprite = pictures[i % pictures.size()];
    s->flipX = i % 2 == 0;
    s->sortingOrder = rng.Range(-500, 500);
    if (i % 7 == 0) s->color = Color(1, 0.5f, 0.5f, 0.8f);
  }
  std::vector<TextMesh*> labels;
  for (int i = 0; i < kLabels; ++i) {
    GameObject* g = GameObject::Create("Number");
    g->transform().SetPosition(inView());
    auto* t = g->AddComponent<TextMesh>();
    t->characterSize = 0.2f;
    labels.push_back(t);
  }
  for (int i = 0; i < kLines; ++i) {
    auto* l = GameObject::Create("Line")->AddComponent<LineRenderer>();
    Vec3 p = inView();
    std::vector<Vec3> points;
    for (int k = 0; k < 6; ++k) points.push_back(p + Vec3{k * 0.5f, rng.Range(-0.4f, 0.4f)});
    l->SetPositions(points);
    l->SetWidth(0.06f);
    l->startColor = Color(0.6f, 0.9f, 1, 1);
    l->endColor = Color(0.6f, 0.9f, 1, 0.1f);
  }

  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < kLabels; ++i)
      labels[i]->SetText("<color=#FF2000>BJ</color><color=#FFF000>" + std::to_string(frame * 7 + i * 13) + "</color>");
    target.DrawFrame();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  Engine::Get().Reset();
}
BENCHMARK(BM_CrowdedFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
