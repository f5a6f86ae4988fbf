// The example scenes keep the names people start them by, build what they show, and run.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "content/BossWatch.h"
#include "content/Content.h"
#include "content/SkillLook.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Slider.h"
#include "examples/Examples.h"
#include "tests/support/game/GameTest.h"
#include "world/Atar.h"

namespace {

struct ExampleCase {
  std::string scene;
  std::string object;  // one piece the scene exists to show
  // A plain function pointer is enough because the lambdas in the table capture nothing. It is
  // called only once the named object has been found, so it may use its reference freely, but it
  // must test each component for null itself.
  bool (*shows)(wl::GameObject&);
};

class ExamplesTest : public wl::test::GameTest, public ::testing::WithParamInterface<ExampleCase> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RegisterContent();
    RegisterExamples();
  }
};

TEST_P(ExamplesTest, LoadsByItsNameAndRunsWithoutErrorLines) {
  const ExampleCase& c = GetParam();
  // Stands before the load so that an error logged while the scene is being built fails the case
  // as well.
  wl::LogCapture log;
  ASSERT_TRUE(wl::SceneManager::LoadScene(c.scene));
  // The frames come before the search because some checks need the scene to have run: the walker,
  // for one, must hold a path and have an index above 0.
  Step(30);
  wl::GameObject* piece = wl::GameObject::Find(c.object);
  ASSERT_NE(piece, nullptr) << c.object;
  EXPECT_TRUE(c.shows(*piece)) << c.object;
  for (const auto& line : log.lines()) EXPECT_NE(line.level, wl::LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, ExamplesTest,
    ::testing::Values(
        ExampleCase{"RenderDemo", "Fireball",
                    [](wl::GameObject& g) { return g.GetComponent<wl::TrailRenderer>() != nullptr; }},
        ExampleCase{"ui-gallery", "Slider", [](wl::GameObject& g) { return g.GetComponent<wl::Slider>() != nullptr; }},
        // The barrage's arrows burn; the gale bow's keep the jade picture.
        ExampleCase{"skill-gallery", "Bullet急速弓箭",
                    [](wl::GameObject& g) {
                      auto* look = g.GetComponent<SkillLook技能外观>();
                      return look && look->picture && look->picture->sprite && look->standard;
                    }},
        // The boss has been announced: its bar stands at the top.
        ExampleCase{"feel-gallery", "BossWatch",
                    [](wl::GameObject& g) {
                      auto* watch = g.GetComponent<BossWatch首领提示>();
                      return watch && watch->bar && watch->bar->activeSelf();
                    }},
        ExampleCase{"pathfinding", "Walker",
                    [](wl::GameObject& g) {
                      auto* walker = g.GetComponent<Atar寻路控制器>();
                      return walker && !walker->ListPAHT.empty() && walker->index > 0;
                    }}),
    [](const auto& info) {  // "ui-gallery" -> "UiGallery"
      // GoogleTest allows only letters, digits and underscores in a parameter's name, so the
      // hyphen has to go, and two scenes must not end up with the same result. "RenderDemo" passes
      // through unchanged.
      std::string name;
      bool upper = true;
      for (char c : info.param.scene) {
        if (c == '-') {
          upper = true;
          continue;
        }
        // toupper takes an int and is undefined for negative values other than EOF, which a signed
        // char could hold, hence the cast to unsigned char first.
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
      }
      return name;
    });

}  // namespace
