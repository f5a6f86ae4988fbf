// Controls and pointer relays drop listeners whose owner is destroyed; a freed owner called by
// a click would be a use after free under ASan.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace wl;
using namespace wl::test;

namespace {

// A listener owner that can be destroyed on its own. log has to be set before the first OnClick,
// which writes through it unchecked.
class Panel : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  std::string name;
  void OnClick() { log->push_back(name); }
};

class UIEventTest : public UiTest {
 protected:
  // The panel gets a root object of its own, not a child of the box, so destroying it leaves the
  // button in place.
  Panel* MakePanel(const std::string& name) {
    auto* p = GameObject::Create(name)->AddComponent<Panel>();
    p->log = &log;
    p->name = name;
    return p;
  }
  std::vector<std::string> log;
};

// One way of subscribing a panel to clicks on a box, paired with the matching way to count the
// listeners left there.
struct Kind {
  const char* what;
  std::function<void(Image* box, Panel* p)> subscribe;
  std::function<int(Image* box)> count;
};

}  // namespace

TEST_F(UIEventTest, APanelDestroyedWithoutUnsubscribingIsNeverCalledAgain) {
  const Kind kinds[] = {
      {"button click, bound method",
       [](Image* box, Panel* p) { box->gameObject().GetComponent<Button>()->onClick.AddListener({p, &Panel::OnClick}); },
       [](Image* box) { return box->gameObject().GetComponent<Button>()->onClick.listenerCount(); }},
      {"button click, lambda given its owner",
       [](Image* box, Panel* p) {
         // The lambda holds a bare pointer to p; naming p as the owner as well is what ties the
         // listener to the panel's lifetime.
         box->gameObject().GetComponent<Button>()->onClick.AddListener({p, [p] { p->OnClick(); }});
       },
       [](Image* box) { return box->gameObject().GetComponent<Button>()->onClick.listenerCount(); }},
      {"pointer relay",
       [](Image* box, Panel* p) {
         auto* relay = box->gameObject().GetComponent<EventTrigger>();
         // subscribe runs twice on the same box. The second call reuses the relay, so both
         // listeners are in the one that count reads.
         if (!relay) relay = box->gameObject().AddComponent<EventTrigger>();
         relay->AddListener(PointerEventType::Click, {p, [p](PointerEventData&) { p->OnClick(); }});
       },
       [](Image* box) { return box->gameObject().GetComponent<EventTrigger>()->listenerCount(PointerEventType::Click); }},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.what);
    SetUp();
    log.clear();
    Image* box = Box("btn", kCentre, {200, 100});
    Add<Button>(box);
    Panel* gone = MakePanel("gone");
    kind.subscribe(box, gone);
    // Subscribed second, so it is logged second.
    kind.subscribe(box, MakePanel("stays"));
    Click(kCentre);
    EXPECT_EQ(log, (std::vector<std::string>{"gone", "stays"}));

    Destroy(&gone->gameObject());
    // Read before the next frame, while the panel's memory has yet to be freed: the listener has
    // to drop out as soon as Destroy is called.
    EXPECT_EQ(kind.count(box), 1) << "a dead owner's listener no longer counts";
    Step();  // freed at the end of this frame
    log.clear();
    // Two clicks show that the surviving listener stays subscribed after the dead one is gone.
    Click(kCentre);
    Click(kCentre);
    EXPECT_EQ(log, (std::vector<std::string>{"stays", "stays"}));
  }
}
