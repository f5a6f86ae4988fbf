// The store sign-in and the stand-in play-time check: under the limit the sign-in strip goes
// and play goes on; at the limit the notice comes up and the game stands still.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "data/GameDateMgr.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "platform/StandInMinorProtection.h"
#include "platform/StandInStoreAccount.h"
#include "platform/StoreServices.h"
#include "platform/login.h"
#include "tests/support/game/GameTest.h"

namespace {

class LoginTest : public wl::test::GameTest {
 protected:
  void TearDown() override {
    StoreServices商店服务::GetInstance().SetMinorProtection(std::make_unique<StandInMinorProtection替身防沉迷>(std::nullopt));
    GameTest::TearDown();
  }

  // The sign-in strip with its two hidden notices, and the check with the limit given.
  login& Start(std::optional<float> limitMinutes) {
    StoreServices商店服务::GetInstance().SetMinorProtection(std::make_unique<StandInMinorProtection替身防沉迷>(limitMinutes));
    wl::GameObject* strip = wl::GameObject::Create("login");
    auto* l = strip->AddComponent<login>();
    l->o1 = wl::GameObject::Create("o1");
    l->o2 = wl::GameObject::Create("o2");
    l->o1->SetActive(false);
    l->o2->SetActive(false);
    return *l;
  }
};

TEST_F(LoginTest, UnderTheLimitTheSignInStripGoesAndPlayGoesOn) {
  login& l = Start(0.05f);  // three seconds
  StepSeconds(StandInStoreAccount替身商店账号::kDelaySeconds * 2 + 0.2f);
  EXPECT_EQ(l.userIdentifier, "standin-local-player");
  EXPECT_FALSE(l.gameObject().activeSelf()) << "500: the player may play";
  StepSeconds(1.5f);
  EXPECT_FALSE(l.o2->activeSelf());
  EXPECT_EQ(wl::Time::timeScale(), 1);
}

TEST_F(LoginTest, AtTheLimitTheNoticeBlocksPlay) {
  login& l = Start(0.05f);
  const float signIn = StandInStoreAccount替身商店账号::kDelaySeconds * 2;  // the check starts once signed in
  StepSeconds(signIn + 2.8f);
  EXPECT_FALSE(l.o2->activeSelf());
  StepSeconds(0.4f);
  EXPECT_TRUE(l.o2->activeSelf()) << "1030 at three seconds of play";
  EXPECT_EQ(wl::Time::timeScale(), 0);
  EXPECT_FALSE(l.o1->activeSelf());
}

TEST_F(LoginTest, WithoutALimitPlayIsNeverStopped) {
  login& l = Start(std::nullopt);
  StepSeconds(10);
  EXPECT_FALSE(l.o2->activeSelf());
  EXPECT_EQ(wl::Time::timeScale(), 1);
}

}  // namespace
