#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "tests/engine/input/ScriptedInput.h"

using namespace wl;
using wl::testsupport::Frame;

namespace {
class KeyboardAndMouseTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Get().Reset(); }
  wl::testsupport::ScriptedInputScope scope;
  wl::testsupport::ScriptedInput& in = *scope.script;
};

struct KeyState {
  bool held, down, up;
};
void ExpectKey(Key k, KeyState s) {
  EXPECT_EQ(Input::GetKey(k), s.held);
  EXPECT_EQ(Input::GetKeyDown(k), s.down);
  EXPECT_EQ(Input::GetKeyUp(k), s.up);
}
}  // namespace

TEST_F(KeyboardAndMouseTest, KeyGoesDownIsHeldThenGoesUp) {
  Frame(in, [] { Input::FeedKey(Key::Space, true); });
  ExpectKey(Key::Space, {true, true, false});
  Frame(in);
  ExpectKey(Key::Space, {true, false, false});
  Frame(in, [] { Input::FeedKey(Key::Space, true); });  // auto-repeat is no new press
  ExpectKey(Key::Space, {true, false, false});
  Frame(in, [] { Input::FeedKey(Key::Space, false); });
  ExpectKey(Key::Space, {false, false, true});
  Frame(in);
  ExpectKey(Key::Space, {false, false, false});
  ExpectKey(Key::Return, {false, false, false});
}

TEST_F(KeyboardAndMouseTest, TapWithinOneFrameRegistersBothEdges) {
  Frame(in, [] {
    Input::FeedKey(Key::F5, true);
    Input::FeedKey(Key::F5, false);
  });
  ExpectKey(Key::F5, {false, true, true});
  Frame(in);
  ExpectKey(Key::F5, {false, false, false});
}

TEST_F(KeyboardAndMouseTest, MouseButtonsHaveEdgesAndScrollLastsOneFrame) {
  EXPECT_FALSE(Input::mousePresent());
  Frame(in, [] {
    Input::FeedMouseMove({120, 40});
    Input::FeedMouseButton(1, true);
    Input::FeedScroll(1);
    Input::FeedScroll(0.5f);
  });
  EXPECT_TRUE(Input::mousePresent());
  EXPECT_EQ(Input::mousePosition(), Vec2(120, 40));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 1.5f);

  Frame(in);
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_EQ(Input::mouseScrollDelta(), 0);
  EXPECT_EQ(Input::mousePosition(), Vec2(120, 40));

  Frame(in, [] { Input::FeedMouseButton(1, false); });
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(1));
  Frame(in);
  EXPECT_FALSE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(99));
}

TEST_F(KeyboardAndMouseTest, EngineResetReleasesEverything) {
  Frame(in, [] {
    Input::FeedKey(Key::W, true);
    Input::FeedMouseButton(0, true);
    Input::FeedTouch(3, TouchPhase::Began, {1, 1});
  });
  Engine::Get().Reset();
  EXPECT_FALSE(Input::GetKey(Key::W));
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::mousePresent());
}
