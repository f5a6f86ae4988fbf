#pragma once
// The engine test base plus the game's scene services cleared the way a scene switch clears
// them (timers, pool, panels, event subscriptions), so a test starts as a fresh scene does.
#include "tests/support/EngineTest.h"

namespace wl::test {

class GameTest : public EngineTest {
 protected:
  void SetUp() override;
};

}  // namespace wl::test
