/*
 * Gives each engine test a freshly reset engine on a TestBackend and the means to drive it. The
 * input helpers do not touch the input state themselves: they queue a small function in the
 * backend, and frames run by Step play it. A test therefore queues input first and steps
 * afterwards. The frame length is shared static state that SetUp puts back to its default.
 */
#include "tests/support/EngineTest.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/TestBackend.h"

namespace wl::test {

void EngineTest::SetUp() {
  // Installed before Restart, which clears the queue through Backend() and reports a failure if
  // another kind of backend is running.
  Engine::Get().SetBackend(std::make_unique<TestBackend>());
  Screen::SetSize(1920, 1080);
  frameSeconds_ = kFrameSeconds;
  Restart();
}

void EngineTest::TearDown() {
  // Debug builds check these every frame; here every build checks how each test leaves them.
  EXPECT_EQ(World::Get().Validate(), "");
  EXPECT_EQ(Physics2D::Validate(), "");
  Engine::Get().Reset();
  Engine::Get().SetBackend(std::make_unique<HeadlessBackend>());
}

void EngineTest::Restart() {
  Engine::Get().Reset();
  Backend().Clear();
}

float EngineTest::frameSeconds_ = kFrameSeconds;

void EngineTest::Step(int frames) { Step(frames, frameSeconds_); }

void EngineTest::Step(int frames, float frameSeconds) { Engine::Get().RunFrames(frames, frameSeconds); }

void EngineTest::Step(std::function<void()> feed) {
  FeedNextFrame(std::move(feed));
  Step();
}

// Rounds to the nearest whole frame: with frames of 0.02 seconds, 0.5 seconds gives 25.5, cut to
// 25 frames.
void EngineTest::StepSeconds(float seconds) { Step(static_cast<int>(seconds / frameSeconds_ + 0.5f)); }

void EngineTest::SetFrameSeconds(float seconds) { frameSeconds_ = seconds; }

TestBackend& EngineTest::Backend() {
  // A test that swaps the backend (a renderer, the autoplay bot) puts a TestBackend inside it
  // or feeds input itself; queuing into another backend would be lost silently.
  auto* backend = dynamic_cast<TestBackend*>(&Engine::Get().backend());
  if (!backend) {
    ADD_FAILURE() << "input queued while the engine runs another backend";
    // ADD_FAILURE does not leave the function and a reference must still be returned, so the input
    // goes to a spare backend that no engine runs.
    static TestBackend unused;
    return unused;
  }
  return *backend;
}

void EngineTest::FeedNextFrame(std::function<void()> feed, int framesAhead) {
  // An empty function is ignored, so Step with an empty feed simply runs one frame.
  if (feed) Backend().Queue(std::move(feed), framesAhead);
}

void EngineTest::PressKey(Key key) {
  // The key is captured by value, as in the helpers below, because the function runs after this
  // call has returned.
  FeedNextFrame([key] { Input::FeedKey(key, true); });
}
void EngineTest::ReleaseKey(Key key) {
  FeedNextFrame([key] { Input::FeedKey(key, false); });
}
void EngineTest::PointerMove(Vec2 at) {
  FeedNextFrame([at] { Input::FeedMouseMove(at); });
}
void EngineTest::PointerButton(int button, bool down) {
  FeedNextFrame([button, down] { Input::FeedMouseButton(button, down); });
}
void EngineTest::PointerDown(Vec2 at, int button) {
  // The move is queued before the button, so the press happens at the new position and not at the
  // old one.
  PointerMove(at);
  PointerButton(button, true);
}
void EngineTest::PointerUp(Vec2 at, int button) {
  PointerMove(at);
  PointerButton(button, false);
}
void EngineTest::Scroll(float delta) {
  FeedNextFrame([delta] { Input::FeedScroll(delta); });
}
void EngineTest::Finger(int fingerId, TouchPhase phase, Vec2 at) {
  FeedNextFrame([=] { Input::FeedTouch(fingerId, phase, at); });
}
void EngineTest::Stick(Vec2 deflection) {
  // Both axes are fed by one function, so no frame sees only half of the new deflection.
  FeedNextFrame([deflection] {
    Input::FeedControllerAxis(0, deflection.x);
    Input::FeedControllerAxis(1, deflection.y);
  });
}

}  // namespace wl::test
