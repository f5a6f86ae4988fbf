#pragma once
// A canvas and an event system on a 1920 x 1080 screen (one reference unit per pixel, canvas
// centre at pixel 960, 540), boxes placed by their centre, pointers fed one frame at a time,
// and a recorder of the pointer events an object receives.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIRect.h"
#include "tests/support/EngineTest.h"

namespace wl::test {

constexpr Vec2 kCentre{960, 540};

// Logs "enter", "exit", "down", "up", "click", "begin", "drag", "end" and "scroll" in order,
// with the pointer id of each.
class EventLog : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
 public:
  std::vector<std::string> seen;
  std::vector<int> ids;

  void OnPointerEnter(PointerEventData& e) override { Add("enter", e); }
  void OnPointerExit(PointerEventData& e) override { Add("exit", e); }
  void OnPointerDown(PointerEventData& e) override { Add("down", e); }
  void OnPointerUp(PointerEventData& e) override { Add("up", e); }
  void OnPointerClick(PointerEventData& e) override { Add("click", e); }
  void OnBeginDrag(PointerEventData& e) override { Add("begin", e); }
  void OnDrag(PointerEventData& e) override { Add("drag", e); }
  void OnEndDrag(PointerEventData& e) override { Add("end", e); }
  void OnScroll(PointerEventData& e) override { Add("scroll", e); }

  int Count(const std::string& kind) const {
    int n = 0;
    for (auto& s : seen) n += s == kind;
    return n;
  }
  // The events without repeated drags, for readable sequences.
  std::vector<std::string> Compact() const {
    std::vector<std::string> out;
    for (auto& s : seen)
      if (out.empty() || s != "drag" || out.back() != "drag") out.push_back(s);
    return out;
  }
  void Clear() {
    seen.clear();
    ids.clear();
  }

 private:
  void Add(const char* kind, const PointerEventData& e) {
    seen.push_back(kind);
    ids.push_back(e.pointerId);
  }
};

// Records enter, exit, down, up and click through a trigger (no drag handling).
inline std::shared_ptr<std::vector<std::string>> RecordTaps(Image* box) {
  auto log = std::make_shared<std::vector<std::string>>();
  auto* trigger = box->gameObject().AddComponent<EventTrigger>();
  const std::pair<PointerEventType, const char*> kinds[] = {{PointerEventType::Enter, "enter"},
                                                            {PointerEventType::Exit, "exit"},
                                                            {PointerEventType::Down, "down"},
                                                            {PointerEventType::Up, "up"},
                                                            {PointerEventType::Click, "click"}};
  for (auto& [type, name] : kinds) trigger->AddListener(type, [log, name](PointerEventData&) { log->push_back(name); });
  return log;
}

class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }

  // A solid image centred at a screen point of the 1920 x 1080 screen.
  Image* Box(const std::string& name, Vec2 centre, Vec2 size, GameObject* parent = nullptr, Color color = Color::white) {
    GameObject* g = GameObject::Create(name, parent ? parent : &canvas->gameObject());
    auto* r = g->AddComponent<UIRect>();
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(centre - kCentre);
    auto* img = g->AddComponent<Image>();
    img->color = color;
    return img;
  }
  template <class T>
  static T* Add(Image* box) {
    return box->gameObject().AddComponent<T>();
  }

  // One frame with the mouse at p; the left button changes when asked.
  void Mouse(Vec2 p, int button = -1) {
    PointerMove(p);
    if (button >= 0) PointerButton(0, button == 1);
    Step();
  }
  void MouseDown(Vec2 p) { Mouse(p, 1); }
  void MouseUp(Vec2 p) { Mouse(p, 0); }
  void Click(Vec2 p) {
    MouseDown(p);
    MouseUp(p);
  }
  // One frame with these finger reports.
  void Fingers(std::initializer_list<std::tuple<int, TouchPhase, Vec2>> reports) {
    std::vector<std::tuple<int, TouchPhase, Vec2>> list(reports);
    Step([list] {
      for (auto& [id, phase, p] : list) Input::FeedTouch(id, phase, p);
    });
  }

  Canvas* canvas = nullptr;
  EventSystem* events = nullptr;
};

}  // namespace wl::test
