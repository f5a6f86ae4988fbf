#pragma once
// The engine test base plus the game's scene services cleared the way a scene switch clears
// them (timers, pool, panels, event subscriptions), so a test starts as a fresh scene does.
#include "tests/support/EngineTest.h"

namespace wl::test {

class GameTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;  // the pools must validate too
  // Restart() and the scene services cleared again, for each case of a table that needs a
  // fresh scene; subscriptions made in SetUp go too.
  static void RestartScene();
};

}  // namespace wl::test
