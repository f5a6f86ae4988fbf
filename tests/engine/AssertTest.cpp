/*
 * Tests the check macros in both build kinds, then the world's own consistency check. With NDEBUG
 * set the macro arguments must not run at all; without it a failed check must end the process with
 * a message. World::Validate returns its complaint as text, so an empty string means agreement.
 */
#include "engine/Assert.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"

namespace {
using WorldValidate = wl::test::EngineTest;
struct Ticker : wl::Component {
  void Update() override {}
};
}  // namespace

#ifdef NDEBUG
// Both arguments increment the counter, so it stays 0 only if neither is evaluated.
TEST(Assert, ReleaseBuildsCompileTheChecksOut) {
  int evaluated = 0;
  WL_ASSERT(++evaluated < 0);
  WL_VALIDATE(std::to_string(++evaluated));
  EXPECT_EQ(evaluated, 0);
}
#else
TEST(AssertDeathTest, AFailedCheckSaysWhatAndWhereThenAborts) {
  // The pattern is a regular expression, hence the escaped plus and parentheses; matching the line
  // as digits lets this test move within the file.
  EXPECT_DEATH(WL_ASSERT(1 + 1 == 3), "Check failed: 1 \\+ 1 == 3 \\(.*AssertTest.cpp:[0-9]+\\)");
  EXPECT_DEATH(WL_VALIDATE(std::string("a pool holds an object twice")), "a pool holds an object twice");
  WL_ASSERT(1 + 1 == 2);
  WL_VALIDATE(std::string());
}
#endif

TEST_F(WorldValidate, AgreesThroughCreationDisablingReparentingAndDestruction) {
  auto* a = wl::GameObject::Create("a");
  auto* b = wl::GameObject::Create("b", a);
  auto* ticker = b->AddComponent<Ticker>();
  EXPECT_EQ(wl::World::Get().Validate(), "") << "before Start";
  Step();
  ticker->SetEnabled(false);
  a->SetActive(false);
  EXPECT_EQ(wl::World::Get().Validate(), "");
  b->transform().SetParent(nullptr);
  a->SetActive(true);
  EXPECT_EQ(wl::World::Get().Validate(), "");
  wl::Destroy(ticker);
  wl::Destroy(a);
  EXPECT_EQ(wl::World::Get().Validate(), "") << "destroyed, not yet flushed";
  Step();
  EXPECT_EQ(wl::World::Get().Validate(), "");
}
