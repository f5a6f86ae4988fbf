// Replays of recorded sessions: keys walk the hero at the keyboard speed, two fingers steer and
// aim at once, a replay repeats its summary, and a broken file is refused with its line.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "app/SessionFile.h"
#include "app/SessionReplay.h"
#include "combat/PlayerManger.h"
#include "combat/Player_.h"
#include "content/Content.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {
using wl::InputEvent;
using wl::Key;
using wl::TouchPhase;
using wl::Vec2;

SessionEvent KeyEvent(Key key, bool down) {
  SessionEvent e;
  e.input.kind = InputEvent::Kind::Key;
  e.input.code = static_cast<int>(key);
  e.input.down = down;
  return e;
}

// The id ties a finger's Began, Moved and Ended together; two ids make two fingers that are down
// at once.
SessionEvent FingerEvent(int id, TouchPhase phase, Vec2 at) {
  SessionEvent e;
  e.input.kind = InputEvent::Kind::Touch;
  e.input.code = id;
  e.input.phase = phase;
  e.input.position = at;
  return e;
}

// A session on the snowy mountain from a new character: Enter on the login panel at frame 12,
// then whatever the test adds, for `frames` frames of 1/60 s.
struct Session {
  SessionHeader header;
  std::vector<SessionFrame> frames;
  // Every frame starts with the same step and no events, so 60 frames make one second of input.
  explicit Session(int count) : frames(count, SessionFrame{1.0f / 60, {}}) {
    header.seed = 5;
    header.scene = "S1003";
    At(12, KeyEvent(Key::Return, true));
    At(13, KeyEvent(Key::Return, false));
  }
  // The frame must be below the session's count, as the index is not checked. Events added to the
  // same frame keep the order of the calls.
  void At(int frame, SessionEvent e) { frames[frame].events.push_back(e); }
};

// Dereferences the player manager and its hero unchecked, so call it only after a replay has
// brought up the stage.
Player_显示控制器& Hero() { return *PlayerManger::GetInstance()->Player_显示控制器; }

class SessionReplayTest : public ::testing::Test {
 protected:
  // Each test starts from a reset engine, with the content registered afterwards.
  void SetUp() override {
    wl::Engine::Get().Reset();
    RegisterContent();
  }
};

TEST_F(SessionReplayTest, HoldingDForSixtyFramesWalksOneSecondAtTheKeyboardSpeed) {
  Session s(110);
  s.At(30, KeyEvent(Key::D, true));
  // Down at 30 and up at 90 is 60 frames of 1/60 s, one second, so the distance should equal the
  // speed. The 20 frames left over would show a hero that walked on after the release.
  s.At(90, KeyEvent(Key::D, false));
  const AutoplaySummary summary = ReplaySession(s.header, s.frames);
  EXPECT_TRUE(summary.loginPassed);
  EXPECT_EQ(summary.panelsOpened.count("PanelZMB"), 1u);
  const float speed = Hero().moveSpeed;
  // With a speed of 0 the tolerance below would be 0 too, and a hero that never moved would pass.
  ASSERT_GT(speed, 0);
  EXPECT_NEAR(summary.distanceWalked, speed, speed * 0.05) << summary.ToJson();
  EXPECT_NEAR(Hero().transform().position().x, speed, speed * 0.05);
  EXPECT_NEAR(Hero().transform().position().y, 0, 0.01);
  EXPECT_EQ(summary.errorLines, 0);
}

// One thumb on the move joystick (bottom left), the other on the attack joystick (bottom right).
TEST_F(SessionReplayTest, TwoFingersWalkAndAimAtOnce) {
  Session s(100);
  const Vec2 move{330, 290}, aim{1630, 280};
  s.At(20, KeyEvent(Key::Return, true));  // past a new character's tutorial
  s.At(21, KeyEvent(Key::Return, false));
  s.At(30, FingerEvent(0, TouchPhase::Began, move));
  // The thumb lands first and then slides 100 to the right; it stays there from frame 31 to 91,
  // again one second.
  s.At(31, FingerEvent(0, TouchPhase::Moved, move + Vec2{100, 0}));
  // The second finger lands in the very frame in which the first one slides, so the two touches
  // overlap from the start.
  s.At(31, FingerEvent(1, TouchPhase::Began, aim));
  s.At(32, FingerEvent(1, TouchPhase::Moved, aim + Vec2{0, 100}));
  s.At(91, FingerEvent(0, TouchPhase::Ended, move + Vec2{100, 0}));
  s.At(91, FingerEvent(1, TouchPhase::Ended, aim + Vec2{0, 100}));
  const AutoplaySummary summary = ReplaySession(s.header, s.frames);
  ASSERT_TRUE(summary.loginPassed);
  // The joystick at this deflection is expected to walk 1.5 times as fast as the keys: a moveSpeed
  // of 4 would mean 6 units, give or take 0.3.
  const float touchSpeed = Hero().moveSpeed * 1.5f;
  EXPECT_NEAR(Hero().transform().position().x, touchSpeed, touchSpeed * 0.05) << "walked right for one second";
  EXPECT_NEAR(Hero().transform().position().y, 0, 0.01);
  // Measured from the centre of the attack range, so the hero's own walk to the right drops out
  // and x stays near 0.
  const wl::Vec3 pointer = Hero().FIR攻击指示器->transform().position() - Hero().FW攻击范围->transform().position();
  EXPECT_GT(pointer.y, 0) << "aimed up";
  EXPECT_NEAR(pointer.x, 0, 1e-3);
}

TEST_F(SessionReplayTest, AReplayRepeatsItsSummaryThroughTheFile) {
  Session s(200);
  s.At(40, KeyEvent(Key::W, true));
  s.At(80, KeyEvent(Key::Space, true));
  s.At(81, KeyEvent(Key::Space, false));
  s.At(150, KeyEvent(Key::W, false));
  std::stringstream file;
  file << HeaderLine(s.header) << "\n";
  // The header comes first, then each frame's line ahead of its events. Frame numbers count up
  // from 0, since the reader refuses a frame out of order.
  for (size_t f = 0; f < s.frames.size(); ++f) {
    file << FrameLine(f, s.frames[f].dt) << "\n";
    for (const SessionEvent& e : s.frames[f].events) file << EventLine(f, e) << "\n";
  }
  SessionHeader header;
  std::vector<SessionFrame> frames;
  std::string error;
  ASSERT_TRUE(ReadSession(file, header, frames, error)) << error;
  const AutoplaySummary direct = ReplaySession(s.header, s.frames);
  const AutoplaySummary read = ReplaySession(header, frames);
  // ToJson(false) leaves out timings and memory use, which vary between runs of the same session.
  EXPECT_EQ(direct.ToJson(false), read.ToJson(false));
  // Two replays in which nothing happened would also be equal, so the jump and the walk are
  // checked on their own.
  EXPECT_EQ(read.jumps, 1);
  EXPECT_GT(read.distanceWalked, 1);
}

TEST(SessionFileTest, AMalformedLineIsNamedByItsNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"{\"frame\":0,\"dt\":0.01}\n", "line 1: the first line is not a session header"},
      {"{\"wulin_record\":1,\"version\":\"0.1.0\",\"seed\":1,\"screen\":[1920,1080],\"scene\":\"S1003\"}\n"
       "{\"frame\":0,\"dt\":0.01}\n{\"frame\":0,\"event\":\"key\",\"code\":3,\"down\":true}\nnot json\n",
       "line 4: "},
      {"{\"wulin_record\":1,\"version\":\"0.1.0\",\"seed\":1,\"screen\":[1920,1080],\"scene\":\"S1003\"}\n"
       "{\"frame\":0,\"dt\":0.01}\n{\"frame\":0,\"event\":\"key\",\"code\":999,\"down\":true}\n",
       "line 3: code out of range: 999"},
      {"{\"wulin_record\":1,\"version\":\"0.1.0\",\"seed\":1,\"screen\":[1920,1080],\"scene\":\"S1003\"}\n"
       "{\"frame\":1,\"dt\":0.01}\n",
       "line 2: frame 1 out of order"},
  };
  for (const Case& c : cases) {
    std::stringstream in(c.text);
    SessionHeader header;
    std::vector<SessionFrame> frames;
    std::string error;
    EXPECT_FALSE(ReadSession(in, header, frames, error)) << c.text;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

}  // namespace
