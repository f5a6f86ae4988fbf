/*
 * Feeds keys and stick positions straight into Input and reads the Horizontal and Vertical axes
 * back. Input keeps what it was fed, so each table row resets it first. The later tests leave the
 * state in place on purpose, to see how keys and stick interact and what lasts over frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

using namespace wl;

namespace {
using AxisTest = wl::test::EngineTest;

// Keys held together and the axis values they must give.
struct KeyCase {
  std::vector<Key> held;
  float horizontal, vertical;
};

struct StickCase {
  Vec2 stick;
  float horizontal, vertical;
};
}  // namespace

TEST_F(AxisTest, KeysGiveMinusOneZeroOrOneAndOppositesCancel) {
  // Two keys for the same direction don't add up: A with the left arrow is -1, not -2. Opposites
  // cancel even across the two key sets, as the left arrow with D.
  const KeyCase cases[] = {
      {{}, 0, 0},
      {{Key::D}, 1, 0},
      {{Key::RightArrow}, 1, 0},
      {{Key::A}, -1, 0},
      {{Key::LeftArrow}, -1, 0},
      {{Key::A, Key::D}, 0, 0},
      {{Key::LeftArrow, Key::D}, 0, 0},
      {{Key::A, Key::LeftArrow}, -1, 0},
      {{Key::W}, 0, 1},
      {{Key::UpArrow}, 0, 1},
      {{Key::S}, 0, -1},
      {{Key::DownArrow}, 0, -1},
      {{Key::S, Key::UpArrow}, 0, 0},
      {{Key::W, Key::D}, 1, 1},
      {{Key::S, Key::LeftArrow}, -1, -1},
  };
  for (const auto& c : cases) {
    Input::Reset();
    for (Key k : c.held) Input::FeedKey(k, true);
    SCOPED_TRACE(::testing::Message() << "keys held: " << c.held.size() << " h " << c.horizontal << " v " << c.vertical);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
  }
}

TEST_F(AxisTest, ControllerStickHasADeadZoneAndYUp) {
  // The last row fixes the zone's edge at 0.25: (0.625 - 0.25) / (1 - 0.25) = 0.5, so values rise
  // from 0 at the edge instead of jumping. The diagonal row has a length of about 0.21, below that
  // edge.
  const StickCase cases[] = {
      {{0.2f, 0}, 0, 0},         // inside the dead zone
      {{0.15f, 0.15f}, 0, 0},    // diagonal still inside: the zone is round
      {{1, 0}, 1, 0},
      {{0, 1}, 0, 1},
      {{0, -1}, 0, -1},
      {{-0.625f, 0}, -0.5f, 0},  // halfway between the zone's edge and full deflection
  };
  for (const auto& c : cases) {
    Input::Reset();
    Input::FeedControllerAxis(0, c.stick.x);
    Input::FeedControllerAxis(1, c.stick.y);
    SCOPED_TRACE(::testing::Message() << "stick " << c.stick.x << ", " << c.stick.y);
    EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), c.horizontal, 1e-5f);
    EXPECT_NEAR(Input::GetAxisRaw("Vertical"), c.vertical, 1e-5f);
  }
}

TEST_F(AxisTest, StickStaysAcrossFramesAndKeysWinOverIt) {
  Input::FeedControllerAxis(0, -1);
  Step(3);
  // The stick is a lasting state, not an event of one frame: starting a new input frame must not
  // clear it.
  Input::BeginFrame();
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1);
  Input::FeedKey(Key::D, true);
  // The stick is still at -1, so a sum would give 0; the key replaces the stick's value.
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
  Input::FeedKey(Key::D, false);
  Input::FeedControllerAxis(0, 0);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);
}

TEST_F(AxisTest, UnknownAxisReadsZeroAndWarnsOncePerName) {
  LogCapture log;
  EXPECT_EQ(Input::GetAxisRaw("Fire1"), 0);
  EXPECT_EQ(Input::GetAxisRaw("Fire1"), 0);
  EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0);
  // Three reads but two names, so the repeated name adds no warning.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains("Fire1", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("Mouse X", LogLevel::Warning));
}
