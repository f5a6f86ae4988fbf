/*
 * Checks loading by path, both at once and over several frames. A template path builds a new
 * object per load, while an asset path hands out the one object that was provided. A missing path
 * must give null and an error line with the address. The asynchronous form must never answer
 * inside the call itself.
 */
#include "core/ResMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "tests/core/CoreFixture.h"

namespace {

// An asset without content: the tests compare only which object they got.
struct Picture : wl::Asset {};

class ResMgrTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    wl::Resources::RegisterTemplate("测试/模板", [] { return wl::GameObject::Create("模板"); });
    wl::Resources::Provide("测试/图片", std::make_shared<Picture>());
  }
  ResMgr& res = ResMgr::GetInstance();
};

}  // namespace

TEST_F(ResMgrTest, TemplatesGiveFreshInstancesAndAssetsAreShared) {
  wl::GameObject* a = res.Load同步加载<wl::GameObject>("测试/模板");
  wl::GameObject* b = res.Load同步加载<wl::GameObject>("测试/模板");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  auto p1 = res.Load同步加载<Picture>("测试/图片");
  ASSERT_NE(p1, nullptr);
  EXPECT_EQ(p1, res.Load同步加载<Picture>("测试/图片"));
}

TEST_F(ResMgrTest, MissingResourceLogsTheAddressAndGivesNone) {
  wl::LogCapture log;
  EXPECT_EQ(res.Load同步加载<wl::GameObject>("测试/没有"), nullptr);
  EXPECT_EQ(res.Load同步加载<Picture>("测试/没有图"), nullptr);
  EXPECT_TRUE(log.Contains("检测地址测试/没有", wl::LogLevel::Error));
  EXPECT_TRUE(log.Contains("检测地址测试/没有图", wl::LogLevel::Error));
}

TEST_F(ResMgrTest, AsyncLoadCallsBackExactlyOnceAFrameOrMoreLater) {
  struct Case {
    const char* path;
    bool found;
  };
  for (Case c : {Case{"测试/模板", true}, Case{"测试/没有", false}}) {
    std::vector<uint64_t> frames;
    wl::GameObject* made = nullptr;
    const uint64_t start = wl::Time::frameCount();
    // Records the frame number of each answer, so one list shows both how often and when it came.
    // A missing resource still gets its single call, with null.
    res.LoadAsync异步加载<wl::GameObject>(c.path, [&](wl::GameObject* g) {
      frames.push_back(wl::Time::frameCount());
      made = g;
    });
    EXPECT_TRUE(frames.empty()) << c.path;
    Step(5);
    ASSERT_EQ(frames.size(), 1u) << c.path;
    EXPECT_GT(frames[0], start) << c.path;
    EXPECT_EQ(made != nullptr, c.found) << c.path;
  }
  std::vector<std::shared_ptr<Picture>> pictures;
  res.LoadAsync异步加载<Picture>("测试/图片", [&](std::shared_ptr<Picture> p) { pictures.push_back(p); });
  Step(5);
  ASSERT_EQ(pictures.size(), 1u);
  // Both forms must lead to the same shared asset, not to a copy loaded separately.
  EXPECT_EQ(pictures[0], res.Load同步加载<Picture>("测试/图片"));
}
