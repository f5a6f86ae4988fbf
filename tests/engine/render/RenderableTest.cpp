#include "engine/render/Renderable.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"

namespace wl::test {
namespace {

class Mark : public Renderable {
 public:
  void Draw(DrawList&, const Camera&) override {}
};

class Layer : public ScreenRenderable {
 public:
  void DrawScreen(DrawList&) override {}
};

using RenderableTest = EngineTest;

// Each step switches one of six objects (made in order 0..5) off ('-'), on ('+') or destroys
// it ('x', flushed with the frame); the lists must hold exactly the live ones in creation order.
struct Case {
  const char* name;
  std::vector<std::pair<char, int>> steps;
};

TEST_F(RenderableTest, ListsHoldTheLiveOnesInCreationOrder) {
  const std::vector<Case> cases = {
      {"off and back on in between", {{'-', 1}, {'-', 3}, {'+', 1}}},
      {"all off, then on in reverse", {{'-', 0}, {'-', 1}, {'-', 2}, {'-', 3}, {'-', 4}, {'-', 5},
                                       {'+', 5}, {'+', 3}, {'+', 0}}},
      {"off twice is still off once", {{'-', 2}, {'-', 2}, {'+', 4}}},
      {"destroyed while others come back", {{'-', 4}, {'x', 0}, {'x', 2}, {'+', 4}, {'x', 5}}},
      {"destroyed after switching off", {{'-', 3}, {'x', 3}, {'-', 1}, {'+', 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    std::vector<GameObject*> objects;
    std::vector<Mark*> marks;
    std::vector<Layer*> layers;
    for (int i = 0; i < 6; ++i) {
      objects.push_back(GameObject::Create("R"));
      marks.push_back(objects.back()->AddComponent<Mark>());
      layers.push_back(objects.back()->AddComponent<Layer>());
    }
    std::vector<bool> live(6, true);
    for (auto [op, i] : c.steps) {
      if (op == 'x') {
        Destroy(objects[i]);
        Step();
      } else {
        objects[i]->SetActive(op == '+');
      }
      live[i] = op == '+';
      std::vector<Renderable*> wantWorld;
      std::vector<ScreenRenderable*> wantScreen;
      for (int k = 0; k < 6; ++k)
        if (live[k]) {
          wantWorld.push_back(marks[k]);
          wantScreen.push_back(layers[k]);
        }
      EXPECT_EQ(Renderable::All(), wantWorld);
      EXPECT_EQ(ScreenRenderable::All(), wantScreen);
    }
  }
}

// A restart switches off a crowd and the next one comes in the same frames: the order must
// come out as if every removal had closed its gap at once.
TEST_F(RenderableTest, ManyRemovalsThenNewcomersKeepCreationOrder) {
  std::vector<GameObject*> crowd;
  for (int i = 0; i < 300; ++i) {
    crowd.push_back(GameObject::Create("C"));
    crowd.back()->AddComponent<Mark>();
  }
  for (size_t i = 0; i < crowd.size(); ++i)
    if (i % 3 != 1) Destroy(crowd[i]);
  GameObject* late = GameObject::Create("Late");
  Mark* lateMark = late->AddComponent<Mark>();
  Step();
  crowd[1]->SetActive(false);
  crowd[1]->SetActive(true);
  const auto& all = Renderable::All();
  ASSERT_EQ(all.size(), 101u);
  for (size_t k = 0; k + 1 < all.size(); ++k) EXPECT_LT(all[k]->instanceId(), all[k + 1]->instanceId());
  EXPECT_EQ(all.back(), lateMark);
  for (size_t k = 0; k < 100; ++k) EXPECT_EQ(&all[k]->gameObject(), crowd[3 * k + 1]);
}

// A hidden map shown again among a crowd made after it, with some of its pieces and of the
// crowd switched off before anyone reads the list: the list comes out in creation order.
TEST_F(RenderableTest, AMapShownAgainAmongALaterCrowdKeepsCreationOrder) {
  GameObject* map = GameObject::Create("Map");
  std::vector<GameObject*> pieces;
  for (int i = 0; i < 50; ++i) {
    pieces.push_back(GameObject::Create("P", map));
    pieces.back()->AddComponent<Mark>();
  }
  map->SetActive(false);
  std::vector<GameObject*> crowd;
  for (int i = 0; i < 80; ++i) {
    crowd.push_back(GameObject::Create("C"));
    crowd.back()->AddComponent<Mark>();
  }
  ASSERT_EQ(Renderable::All().size(), 80u);
  map->SetActive(true);
  pieces[7]->SetActive(false);   // back out before the list is read
  crowd[3]->SetActive(false);
  pieces[7]->SetActive(true);
  pieces[9]->SetActive(false);
  std::vector<Renderable*> want;
  for (int i = 0; i < 50; ++i)
    if (i != 9) want.push_back(pieces[i]->GetComponent<Mark>());
  for (int i = 0; i < 80; ++i)
    if (i != 3) want.push_back(crowd[i]->GetComponent<Mark>());
  EXPECT_EQ(Renderable::All(), want);
}

}  // namespace
}  // namespace wl::test
