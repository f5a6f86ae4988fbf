/*
 * Checks scene switching and asset lookup, both immediate and spread over frames. A scene is a
 * registered function that creates objects, so the tests recognise it by the name of the object it
 * leaves. Asynchronous work moves on only as Step runs frames, and its callbacks write into locals
 * of the test. Failed lookups are judged by their result and by the errors logged.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "tests/support/EngineTest.h"

using namespace wl;

namespace {
class SceneAndResourceTest : public wl::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::Register("one", [] { GameObject::Create("from-one"); });
    SceneManager::Register("two", [] { GameObject::Create("from-two"); });
  }
};
}  // namespace

TEST_F(SceneAndResourceTest, AsyncLoadReplacesSceneButKeepsSurvivors) {
  SceneManager::LoadScene("one");
  // Made after the load, so it would go with scene "one" if it were not marked.
  GameObject::Create("keeper")->MarkSurviveSceneLoad();
  bool sawNewObjects = false;
  // Looking up the object here shows that the new scene is already built when the callback runs.
  auto load = SceneManager::LoadSceneAsync("two", [&] { sawNewObjects = GameObject::Find("from-two") != nullptr; });
  EXPECT_FALSE(load->done);
  EXPECT_NE(GameObject::Find("from-one"), nullptr) << "the old scene stays until the load completes";
  float last = load->progress;
  // The limit of five frames makes a load that never completes fail at the assertion below instead
  // of hanging the test.
  for (int i = 0; i < 5 && !load->done; ++i) {
    Step();
    EXPECT_GE(load->progress, last);
    last = load->progress;
  }
  ASSERT_TRUE(load->done);
  EXPECT_FLOAT_EQ(load->progress, 1.0f);
  EXPECT_TRUE(sawNewObjects);
  EXPECT_EQ(GameObject::Find("from-one"), nullptr);
  EXPECT_NE(GameObject::Find("keeper"), nullptr);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "two");
}

TEST_F(SceneAndResourceTest, UnknownSceneFailsAndKeepsTheCurrentOne) {
  SceneManager::LoadScene("one");
  LogCapture log;
  auto load = SceneManager::LoadSceneAsync("nowhere");
  Step();
  EXPECT_TRUE(load->failed);
  EXPECT_NE(GameObject::Find("from-one"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(SceneAndResourceTest, SharedAssetsAndMissingOnes) {
  Resources::Provide("test/text", std::make_shared<TextAsset>("hello"));
  // Compares pointers: both loads must return the same shared object.
  EXPECT_EQ(Resources::Load<TextAsset>("test/text"), Resources::Load<TextAsset>("test/text"));
  LogCapture log;
  EXPECT_EQ(Resources::Load<TextAsset>("test/absent"), nullptr);
  EXPECT_TRUE(log.Contains("test/absent", LogLevel::Error));
  EXPECT_EQ(Resources::Instantiate("test/absent-template"), nullptr);
  // One error is from the missing asset and one from the missing template.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  log.Clear();
  EXPECT_EQ(Resources::TryLoad<TextAsset>("test/absent"), nullptr);
  EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(SceneAndResourceTest, AsyncLoadCallsBackOnceAFrameLater) {
  Resources::Provide("test/text", std::make_shared<TextAsset>("hello"));
  int calls = 0;
  std::string got;
  Resources::LoadAsync<TextAsset>("test/text", [&](std::shared_ptr<TextAsset> t) {
    ++calls;
    got = t ? t->text : "";
  });
  // Even an asset that is already provided is not delivered inside the LoadAsync call.
  EXPECT_EQ(calls, 0);
  // Runs more frames than the callback needs, so that a second call would show up in the count.
  Step(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, "hello");

  Resources::RegisterTemplate("test/tpl", [] { return GameObject::Create("tpl"); });
  GameObject* made = nullptr;
  int templateCalls = 0;
  Resources::InstantiateAsync("test/tpl", [&](GameObject* g) {
    made = g;
    ++templateCalls;
  });
  Step(2);
  EXPECT_EQ(templateCalls, 1);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name(), "tpl");
}
