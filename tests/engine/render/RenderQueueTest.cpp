#include "engine/render/RenderQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderable.h"
#include "engine/render/TextMesh.h"
#include "engine/sdl/WindowTarget.h"
#include "tests/support/AllocationCounter.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/support/EngineTest.h"

namespace wl::test {
namespace {

// Records which cameras asked it to draw; its box is one unit around its position.
class Probe : public Renderable {
 public:
  std::vector<const Camera*> drawnBy;
  void Draw(DrawList&, const Camera& camera) override { drawnBy.push_back(&camera); }
  bool WorldBounds(Rect& b) const override {
    Vec3 p = transform().position();
    b = {p.x - 0.5f, p.y - 0.5f, 1, 1};
    return true;
  }
};

class Overlay : public ScreenRenderable {
 public:
  Rect rect;
  Color color;
  void DrawScreen(DrawList& list) override { list.FillRect(rect, color); }
};

Probe* MakeProbe(Vec3 at, int layer = 0) {
  GameObject* g = GameObject::Create("Probe");
  g->transform().SetPosition(at);
  g->SetLayer(layer);
  return g->AddComponent<Probe>();
}

class RenderQueueTest : public wl::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetSize(kW, kH);
  }
  static void Build() {
    DrawList list;
    list.Begin(kW, kH);
    RenderQueue::BuildFrame(list);
  }
};

TEST_F(RenderQueueTest, OnlyWhatACameraCanSeeIsDrawn) {
  MakeCamera();  // sees x -10..10, y -5..5
  Probe* inView = MakeProbe({9.8f, 0});
  Probe* beyondRight = MakeProbe({11, 0});
  Probe* beyondTop = MakeProbe({0, 5.6f});
  Build();
  EXPECT_EQ(inView->drawnBy.size(), 1u);
  EXPECT_TRUE(beyondRight->drawnBy.empty());
  EXPECT_TRUE(beyondTop->drawnBy.empty());
}

TEST_F(RenderQueueTest, CullingMaskKeepsLayersAwayFromACamera) {
  Camera* main = MakeCamera();
  Camera* mini = MakeCamera(Color::black, {0, 0, -10});
  mini->gameObject().SetTag("Untagged");
  mini->cullingMask = ~(1u << 5);
  Probe* everywhere = MakeProbe({0, 0});
  Probe* mainOnly = MakeProbe({0, 0}, 5);
  Build();
  EXPECT_EQ(everywhere->drawnBy, (std::vector<const Camera*>{main, mini}));
  EXPECT_EQ(mainOnly->drawnBy, (std::vector<const Camera*>{main}));
}

TEST_F(RenderQueueTest, CamerasDrawByDepthAndScreenLayersByOrderAfterThem) {
  Camera* front = MakeCamera(Color::FromHex("#FF0000"));
  front->depth = 1;
  front->viewport = {0, 0, 0.5f, 1};  // left half
  Camera* back = MakeCamera(Color::FromHex("#0000FF"));
  back->depth = -1;  // made later, drawn first
  auto* high = GameObject::Create("High")->AddComponent<Overlay>();
  high->sortOrder = 2;
  high->rect = {0, 0, 20, 20};
  high->color = Color::white;
  auto* low = GameObject::Create("Low")->AddComponent<Overlay>();
  low->sortOrder = 1;
  low->rect = {10, 0, 20, 20};
  low->color = Color::FromHex("#00FF00");
  Bitmap f = Frame();
  EXPECT_EQ(RgbAt(f, 50, 80).r, 255);   // the front camera's left half over the back one
  EXPECT_EQ(RgbAt(f, 150, 80).b, 255);  // the back camera shows on the right
  EXPECT_EQ(RgbAt(f, 15, 10).g, 255);   // order 2 over order 1 ...
  EXPECT_EQ(RgbAt(f, 15, 10).r, 255);   // ... so white, not green
  EXPECT_EQ(RgbAt(f, 25, 10).r, 0);     // only the green overlay there
  EXPECT_EQ(RgbAt(f, 25, 10).g, 255);
}

TEST_F(RenderQueueTest, NoCameraGivesABlackFrame) {
  MakeSprite(SolidPicture(kRed), {0, 0});
  Rgb p = RgbAt(Frame(), kW / 2, kH / 2);
  EXPECT_EQ(p.r + p.g + p.b, 0);
}

// Notes its place in the drawing order.
class OrderProbe : public Renderable {
 public:
  int id = 0;
  std::vector<int>* drawn = nullptr;
  void Draw(DrawList&, const Camera&) override { drawn->push_back(id); }
};

// Many renderables whose sorting layers, orders and depths differ in high and low bits, on both
// sides of zero (-0 among them), and tie often: they draw by layer, then order, then the
// farther first, then the one made first.
TEST_F(RenderQueueTest, RenderablesDrawInTheOrderOfLayerOrderDepthAndCreation) {
  MakeCamera();
  const int layers[] = {-2, 0, 1, 300};
  const int orders[] = {-70000, -256, -1, 0, 1, 255, 256, 65536};
  const float depths[] = {-3, -0.0f, 0, 0.5f, 1e6f, -1e-30f};
  struct Key {
    int layer, order;
    float z;
  };
  std::vector<Key> keys;
  std::vector<int> drawn;
  Rng rng(3);
  for (int i = 0; i < 700; ++i) {
    const Key k{layers[rng.Range(0, 4)], orders[rng.Range(0, 8)], depths[rng.Range(0, 6)]};
    GameObject* g = GameObject::Create("Probe");
    g->transform().SetPosition({0, 0, k.z});
    auto* probe = g->AddComponent<OrderProbe>();
    probe->sortingLayer = k.layer;
    probe->sortingOrder = k.order;
    probe->id = i;
    probe->drawn = &drawn;
    keys.push_back(k);
  }
  std::vector<int> expected(keys.size());
  for (size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<int>(i);
  std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
    return std::tuple(keys[a].layer, keys[a].order, -keys[a].z) < std::tuple(keys[b].layer, keys[b].order, -keys[b].z);
  });
  Build();
  EXPECT_EQ(drawn, expected);
}

// Counts the times the queue asks it to draw.
class CountingLabel : public TextMesh {
 public:
  int draws = 0;
  void Draw(DrawList& list, const Camera& camera) override {
    ++draws;
    TextMesh::Draw(list, camera);
  }
};

CountingLabel* MakeLabel(Vec3 at, const std::string& text) {
  GameObject* g = GameObject::Create("Label");
  g->transform().SetPosition(at);
  auto* label = g->AddComponent<CountingLabel>();
  label->SetText(text);
  return label;
}

// Numbers that change every frame have no layout for their new text yet: they are still culled
// when far off, and still drawn when their text may reach into the view.
TEST_F(RenderQueueTest, LabelsWithNewTextAreCulledOnlyWhenTheyCannotReachTheView) {
  MakeCamera();  // sees x -10..10, y -5..5
  CountingLabel* far = MakeLabel({40, 0}, "1");
  CountingLabel* edge = MakeLabel({10.4f, 0}, "12345");  // centred: its left half is in view
  for (int frame = 0; frame < 3; ++frame) {
    far->SetText(std::to_string(frame * 111));
    edge->SetText(std::to_string(12345 + frame));
    Build();
  }
  EXPECT_EQ(far->draws, 0);
  EXPECT_EQ(edge->draws, 3);
}

// The box guessed before a layout holds the box the layout then measures.
TEST_F(RenderQueueTest, TheBoxOfTextNotYetLaidOutHoldsItsLayout) {
  MakeCamera();
  struct Case {
    const char* text;
    TextAlignment alignment;
  };
  const Case cases[] = {{"12345", TextAlignment::MiddleCenter},
                        {"<color=red>武林</color>高手", TextAlignment::UpperLeft},
                        {"a\nbb\nccc", TextAlignment::LowerRight},
                        {"W", TextAlignment::MiddleRight}};
  for (const Case& c : cases) {
    CountingLabel* label = MakeLabel({1, 1}, c.text);
    label->alignment = c.alignment;
    label->characterSize = 0.7f;
    Rect guess, laidOut;
    ASSERT_TRUE(label->WorldBounds(guess));
    Build();
    ASSERT_TRUE(label->WorldBounds(laidOut));
    EXPECT_NE(guess, laidOut) << c.text;
    EXPECT_TRUE(guess.x <= laidOut.x && guess.y <= laidOut.y && guess.xMax() >= laidOut.xMax() &&
                guess.yMax() >= laidOut.yMax())
        << c.text;
  }
}

// A busy frame: sprites moving, outlined and flashing, labels with a rim whose numbers change,
// lines, and a second camera; off-camera ones come and go as things move.
class SteadyFrame {
 public:
  SteadyFrame() {
    MakeCamera();
    Camera* mini = MakeCamera(Color::black, {0, 0, -10}, 10);
    mini->gameObject().SetTag("Untagged");
    mini->viewport = {0.7f, 0.7f, 0.3f, 0.3f};
    mini->depth = 1;
    Rng rng(9);
    const std::shared_ptr<Texture> pictures[] = {SolidPicture(kRed, 1), SolidPicture(kGreen, 0.5f), SolidPicture(kBlue, 2)};
    for (int i = 0; i < 300; ++i) {
      SpriteRenderer* s = MakeSprite(pictures[i % 3], {rng.Range(-14.0f, 14.0f), rng.Range(-7.0f, 7.0f)});
      s->sortingOrder = rng.Range(-5, 5);
      if (i % 10 == 0) s->outlinePixels = 1;
      if (i % 10 == 1) s->overlay = Color::white.WithAlpha(0.5f);
      sprites_.push_back(s);
    }
    for (int i = 0; i < 40; ++i) {
      GameObject* g = GameObject::Create("Label");
      g->transform().SetPosition({rng.Range(-14.0f, 14.0f), rng.Range(-7.0f, 7.0f)});
      auto* label = g->AddComponent<TextMesh>();
      label->outlineColor = Color::black;
      labels_.push_back(label);
    }
    for (int i = 0; i < 10; ++i) {
      auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
      line->SetPositions(std::vector<Vec3>{{-8, -3 + i * 0.5f}, {0, -1}, {8, -3}});
      line->SetWidth(0.2f);
    }
  }
  // Moves everything along and gives the labels new numbers; the strings are made here, as a
  // game makes them, not by the render queue.
  void Advance(int frame) {
    for (size_t i = 0; i < sprites_.size(); ++i) {
      Transform& t = sprites_[i]->transform();
      Vec3 p = t.position() + Vec3{0.37f, 0.11f * static_cast<float>(i % 3)};
      if (p.x > 14) p.x -= 28;
      if (p.y > 7) p.y -= 14;
      t.SetPosition(p);
    }
    for (size_t i = 0; i < labels_.size(); ++i)
      labels_[i]->SetText(std::to_string(100 + (frame * 7 + static_cast<int>(i)) % 900));
  }

 private:
  std::vector<SpriteRenderer*> sprites_;
  std::vector<TextMesh*> labels_;
};

TEST_F(RenderQueueTest, ASteadyFrameAllocatesNothing) {
  SteadyFrame scene;
  DrawList list;
  for (int frame = 0; frame < 60; ++frame) {  // every number has been seen once
    scene.Advance(frame);
    list.Begin(kW, kH);
    RenderQueue::BuildFrame(list);
  }
  for (int frame = 0; frame < 5; ++frame) {
    scene.Advance(frame);
    AllocationCounter counter;
    list.Begin(kW, kH);
    RenderQueue::BuildFrame(list);
    EXPECT_EQ(counter.allocations(), 0u) << "frame " << frame;
  }
  EXPECT_GT(list.batches().size(), 0u);
}

// The same through the window's painter on SDL's software renderer and on the one a window
// gets, which also leaves hidden shapes out, and through the rasterizer into the window's frame
// texture (SDL's and the driver's own buffers come from malloc and are not counted; ours are).
TEST_F(RenderQueueTest, ASteadyWindowFrameAllocatesNothingOfOurs) {
  for (auto [driver, path] : {std::pair{"software", DrawPath::Geometry}, {"", DrawPath::Geometry}, {"", DrawPath::Raster}}) {
    Restart();
    SteadyFrame scene;
    std::string error;
    auto target = WindowTarget::Create(kW, kH, driver, error, path);
    ASSERT_TRUE(target) << error;
    for (int frame = 0; frame < 60; ++frame) {
      scene.Advance(frame);
      target->DrawFrame();
    }
    for (int frame = 0; frame < 5; ++frame) {
      scene.Advance(frame);
      AllocationCounter counter;
      target->DrawFrame();
      EXPECT_EQ(counter.allocations(), 0u)
          << target->rendererName() << (path == DrawPath::Raster ? " raster" : " geometry") << " frame " << frame;
    }
  }
}

}  // namespace
}  // namespace wl::test
