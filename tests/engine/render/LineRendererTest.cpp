/*
 * Draws lines and trails into an offscreen bitmap and checks single pixels at world positions.
 * Each test builds its scene over the black camera from SetUp, takes a Frame and samples it, so a
 * channel of 0 means nothing was drawn there. The trail test also steps the engine, because its
 * points build up and expire over time.
 */
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/support/EngineTest.h"

namespace wl::test {
namespace {

class LineRendererTest : public wl::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeCamera(Color::black);
  }
};

LineRenderer* MakeLine(std::vector<Vec3> points, float width, Color start, Color end) {
  auto* l = GameObject::Create("Line")->AddComponent<LineRenderer>();
  l->SetPositions(points);
  l->SetWidth(width);
  l->startColor = start;
  l->endColor = end;
  return l;
}

TEST_F(LineRendererTest, DrawsAlongItsPointsWithItsWidth) {
  MakeLine({{-8, 0}, {0, 0}, {0, 4}}, 1, Color::red, Color::red);
  Bitmap f = Frame();
  EXPECT_EQ(RgbAtWorld(f, {-6, 0.3f}).r, 255);  // inside the 1-unit band
  EXPECT_EQ(RgbAtWorld(f, {-6, 0.8f}).r, 0);    // outside it
  EXPECT_EQ(RgbAtWorld(f, {0.2f, 3}).r, 255);   // the vertical leg
  EXPECT_EQ(RgbAtWorld(f, {-0.3f, 0.3f}).r, 255);  // the corner is joined
  EXPECT_EQ(RgbAtWorld(f, {5, 0}).r, 0);
}

TEST_F(LineRendererTest, AlphaFadesFromStartToEnd) {
  MakeLine({{-9, 0}, {9, 0}}, 2, Color::white, Color::white.WithAlpha(0));
  Bitmap f = Frame();
  // Over black the green channel equals the line's alpha: x = -8 is 1/18 of the way along, giving
  // about 241, and x = 8 about 14.
  const int nearStart = RgbAtWorld(f, {-8, 0}).g, middle = RgbAtWorld(f, {0, 0}).g, nearEnd = RgbAtWorld(f, {8, 0}).g;
  EXPECT_GT(nearStart, 220);
  EXPECT_NEAR(middle, 128, 20);
  EXPECT_LT(nearEnd, 35);
}

TEST_F(LineRendererTest, LocalSpacePointsFollowTheTransform) {
  auto* l = MakeLine({{0, 0}, {2, 0}}, 1, Color::red, Color::red);
  l->useWorldSpace = false;
  // Moves the drawn span to x -6..-4 at y = -3; read as world points it would still cover (1, 0).
  l->transform().SetPosition({-6, -3});
  Bitmap f = Frame();
  EXPECT_EQ(RgbAtWorld(f, {-5, -3}).r, 255);
  EXPECT_EQ(RgbAtWorld(f, {1, 0}).r, 0);
}

TEST_F(LineRendererTest, ATrailFollowsTheObjectAndFadesAway) {
  GameObject* g = GameObject::Create("Mover");
  g->transform().SetPosition({-8, 0});
  auto* trail = g->AddComponent<TrailRenderer>();
  // Longer than the 16 moving frames (about 0.27 s), so no point expires before the first picture,
  // yet shorter than the one-second rest.
  trail->time = 0.5f;
  trail->startWidth = trail->endWidth = 1;
  trail->startColor = trail->endColor = Color::red;
  for (int i = 0; i < 16; ++i) {  // 8 units in 16 frames of 1/60 s
    Step();
    g->transform().Translate({0.5f, 0});
  }
  EXPECT_GT(trail->pointCount(), 10);
  Bitmap moving = Frame();
  EXPECT_EQ(RgbAtWorld(moving, {-4, 0}).r, 255);  // behind the object
  EXPECT_EQ(RgbAtWorld(moving, {3, 0}).r, 0);     // not ahead of it
  Step(60);  // one second standing still
  EXPECT_LE(trail->pointCount(), 1);
  EXPECT_EQ(RgbAtWorld(Frame(), {-4, 0}).r, 0);
}

}  // namespace
}  // namespace wl::test
