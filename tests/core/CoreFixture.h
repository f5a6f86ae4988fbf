#pragma once
// A fresh engine and the managers cleared the way a scene switch clears them.
#include "tests/support/game/GameTest.h"

using CoreFixture = wl::test::GameTest;
