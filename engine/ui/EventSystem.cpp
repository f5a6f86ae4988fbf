/*
 * Turns each frame's touches, or the mouse when there are none, into samples and runs each through
 * Process. That finds the object under the pointer, updates hover, then handles press, release,
 * drag and wheel in that order. The state between frames lives in one PointerEventData per pointer
 * id, which the handlers also receive and may change. Events go out through Execute, either to an
 * object remembered from the press or to the nearest parent that handles the kind. Only the most
 * recently enabled system reads input.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Selectable.h"

namespace wl {
namespace {

// Enabled systems, oldest first. They are raw pointers, so OnDisable has to take each one out
// again.
std::vector<EventSystem*>& Systems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

bool Handles(Component* c, PointerEventType type) {
  if (!c || c->IsDestroyed() || !c->isActiveAndEnabled()) return false;
  // A trigger answers only the kinds it has callbacks for, so it does not hide its parents.
  if (auto* trigger = dynamic_cast<EventTrigger*>(c)) return trigger->listenerCount(type) > 0;
  switch (type) {
    case PointerEventType::Enter: return dynamic_cast<IPointerEnterHandler*>(c);
    case PointerEventType::Exit: return dynamic_cast<IPointerExitHandler*>(c);
    case PointerEventType::Down: return dynamic_cast<IPointerDownHandler*>(c);
    case PointerEventType::Up: return dynamic_cast<IPointerUpHandler*>(c);
    case PointerEventType::Click: return dynamic_cast<IPointerClickHandler*>(c);
    case PointerEventType::BeginDrag: return dynamic_cast<IBeginDragHandler*>(c);
    case PointerEventType::Drag: return dynamic_cast<IDragHandler*>(c);
    case PointerEventType::EndDrag: return dynamic_cast<IEndDragHandler*>(c);
    case PointerEventType::Scroll: return dynamic_cast<IScrollHandler*>(c);
  }
  return false;
}

// Call only after Handles has said yes for the same component and kind: the cast results are used
// unchecked.
void Deliver(Component* c, PointerEventType type, PointerEventData& e) {
  switch (type) {
    case PointerEventType::Enter: return dynamic_cast<IPointerEnterHandler*>(c)->OnPointerEnter(e);
    case PointerEventType::Exit: return dynamic_cast<IPointerExitHandler*>(c)->OnPointerExit(e);
    case PointerEventType::Down: return dynamic_cast<IPointerDownHandler*>(c)->OnPointerDown(e);
    case PointerEventType::Up: return dynamic_cast<IPointerUpHandler*>(c)->OnPointerUp(e);
    case PointerEventType::Click: return dynamic_cast<IPointerClickHandler*>(c)->OnPointerClick(e);
    case PointerEventType::BeginDrag: return dynamic_cast<IBeginDragHandler*>(c)->OnBeginDrag(e);
    case PointerEventType::Drag: return dynamic_cast<IDragHandler*>(c)->OnDrag(e);
    case PointerEventType::EndDrag: return dynamic_cast<IEndDragHandler*>(c)->OnEndDrag(e);
    case PointerEventType::Scroll: return dynamic_cast<IScrollHandler*>(c)->OnScroll(e);
  }
}

// World objects under a screen point, front first: higher sorting layer and order, then nearer.
void RaycastWorld(Vec2 screen, int mask, std::vector<RaycastResult>& out) {
  Camera* cam = Camera::main();
  if (!cam) return;
  Vec3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  // An object with several colliders at the point is listed once.
  std::vector<GameObject*> objects;
  for (Collider2D* c : Physics2D::OverlapPointAll(world.xy(), mask))
    if (std::find(objects.begin(), objects.end(), &c->gameObject()) == objects.end()) objects.push_back(&c->gameObject());
  // Compared from greatest to least. z is negated so that the smaller z comes first: at equal
  // layer and order, z 0 gives 0 and beats z 5, which gives -5. An object without a Renderable
  // counts as layer 0, order 0.
  auto key = [](GameObject* g) {
    auto* r = g->GetComponent<Renderable>();
    return std::make_tuple(r ? r->sortingLayer : 0, r ? r->sortingOrder : 0, -g->transform().position().z);
  };
  std::stable_sort(objects.begin(), objects.end(), [&](GameObject* a, GameObject* b) { return key(a) > key(b); });
  for (GameObject* g : objects) out.push_back({g, screen, {world.x, world.y, 0}, cam});
}

// The nearest object that holds both, which may be a or b itself; none when either is null or they
// are in separate trees.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = x->parent())
    for (GameObject* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() { return Systems().empty() ? nullptr : Systems().back(); }

void EventSystem::OnEnable() { Systems().push_back(this); }

void EventSystem::OnDisable() {
  // Removed before the events below, so handlers that ask for current() already get the next
  // system or none.
  std::erase(Systems(), this);
  // Presses in flight end here, so no control stays pressed or hovered.
  for (auto& [id, p] : pointers_) {
    // Up goes out without a click. A pointer that only hovers has no press, and Execute ignores
    // the null target.
    Execute(p.pointerPress.get(), PointerEventType::Up, p);
    if (p.dragging) Execute(p.pointerDrag.get(), PointerEventType::EndDrag, p);
    ExitAndEnter(p, nullptr);
  }
  pointers_.clear();
}

std::vector<RaycastResult> EventSystem::RaycastUI(Vec2 screen) {
  std::vector<RaycastResult> out;
  auto canvases = Canvas::RootCanvases();
  // RootCanvases runs bottom to top, so it is walked backwards to keep the topmost hit first.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) (*it)->Raycast(screen, out);
  return out;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) {
  std::vector<RaycastResult> out = RaycastUI(screen);
  EventSystem* es = current();
  RaycastWorld(screen, es ? es->worldEventMask : Physics2D::kAllLayers, out);
  return out;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  results = RaycastAll(eventData.position);
}

// The topmost of RaycastAll: the world is searched only where no control is under the point.
RaycastResult EventSystem::RaycastFront(Vec2 screen) {
  std::vector<RaycastResult> hits = RaycastUI(screen);
  if (hits.empty()) {
    EventSystem* es = current();
    RaycastWorld(screen, es ? es->worldEventMask : Physics2D::kAllLayers, hits);
  }
  return hits.empty() ? RaycastResult{} : hits.front();
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
  const PointerEventData* p = GetPointer(pointerId);
  Vec2 pos = p ? p->position : Input::mousePosition();
  // A finger that is not tracked has no position to test, while the mouse can be read from Input.
  if (!p && pointerId != PointerEventData::kMouseId) return false;
  return !RaycastUI(pos).empty();
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystem::Execute(GameObject* target, PointerEventType type, PointerEventData& eventData) {
  if (!target || target->IsDestroyed()) return false;
  // A handler may add or remove components, so work on references taken first.
  std::vector<Ref<Component>> handlers;
  for (auto& c : target->components())
    if (Handles(c.get(), type)) handlers.emplace_back(c.get());
  bool any = false;
  // Asked again just before delivery, since an earlier handler in this loop may have disabled or
  // destroyed this one.
  for (auto& h : handlers)
    if (Component* c = h.get(); c && Handles(c, type)) {
      Deliver(c, type, eventData);
      any = true;
    }
  return any;
}

GameObject* EventSystem::GetEventHandler(GameObject* start, PointerEventType type) {
  for (GameObject* g = start; g; g = g->parent())
    if (!g->IsDestroyed())
      for (auto& c : g->components())
        if (Handles(c.get(), type)) return g;
  return nullptr;
}

GameObject* EventSystem::ExecuteHierarchy(GameObject* start, PointerEventType type, PointerEventData& eventData) {
  GameObject* h = GetEventHandler(start, type);
  Execute(h, type, eventData);
  return h;
}

void EventSystem::Update() {
  if (current() != this) return;
  std::vector<int> seen;
  for (int i = 0, n = Input::touchCount(); i < n; ++i) {
    Touch t = Input::GetTouch(i);
    seen.push_back(t.fingerId);
    // A finger first seen in mid-gesture, for instance after a change of event system, is treated
    // as just pressed.
    bool known = pointers_.count(t.fingerId) > 0;
    bool canceled = t.phase == TouchPhase::Canceled;
    bool ended = canceled || t.phase == TouchPhase::Ended;
    Process({t.fingerId, t.position, t.phase == TouchPhase::Began || !known, ended, canceled, {}});
  }
  // A finger that vanished without ending (input reset, focus lost) is canceled.
  std::vector<std::pair<int, Vec2>> lost;
  // Listed first and processed afterwards, because Process erases a finger's entry and would upset
  // this loop.
  for (auto& [id, p] : pointers_)
    if (id != PointerEventData::kMouseId && std::find(seen.begin(), seen.end(), id) == seen.end())
      lost.emplace_back(id, p.position);
  // Released where it was last seen and marked canceled: the control gets its up, end-drag and
  // exit but no click.
  for (auto& [id, pos] : lost) Process({id, pos, false, true, true, {}});
  if (seen.empty() && Input::mousePresent())
    Process({PointerEventData::kMouseId, Input::mousePosition(), Input::GetMouseButtonDown(0),
             Input::GetMouseButtonUp(0), false, {0, Input::mouseScrollDelta()}});
}

void EventSystem::Process(const Sample& s) {
  auto [it, fresh] = pointers_.try_emplace(s.id);
  PointerEventData& p = it->second;
  // Starting at the sample's own position makes the first delta zero instead of a jump from the
  // default position.
  if (fresh) {
    p.pointerId = s.id;
    p.position = s.position;
  }
  p.delta = s.position - p.position;
  p.position = s.position;
  p.scrollDelta = s.scroll;
  p.used = false;
  p.pointerCurrentRaycast = RaycastFront(p.position);
  p.pointerCurrentRaycast.screenPosition = p.position;
  GameObject* over = p.pointerCurrentRaycast.gameObject.get();
  p.enterEventCamera = p.pointerCurrentRaycast.camera;

  // Hover comes before the press, so a finger's control gets its enter before its down.
  ExitAndEnter(p, over);
  if (s.pressed) Press(p, over);
  if (s.released) {
    if (s.canceled) p.eligibleForClick = false;
    Release(p, over);
    // A lifted finger hovers over nothing, so its entry goes. p refers into that entry and must
    // not be used after ForgetPointer, hence the return. The mouse keeps its entry and its hover.
    if (s.id != PointerEventData::kMouseId) {
      ExitAndEnter(p, nullptr);
      ForgetPointer(s.id);
      return;
    }
  }
  // After a mouse release pointerDrag is already null, so this does nothing.
  Drag(p);
  if (s.scroll.SqrMagnitude() > 0) ExecuteHierarchy(over, PointerEventType::Scroll, p);
}

void EventSystem::Press(PointerEventData& p, GameObject* over) {
  p.eligibleForClick = true;
  p.delta = {};
  p.dragging = false;
  p.useDragThreshold = true;
  p.pressPosition = p.position;
  p.pointerPressRaycast = p.pointerCurrentRaycast;
  p.pressEventCamera = p.pointerCurrentRaycast.camera;

  // The pressed control becomes the selected one; pressing anything else clears the selection.
  selected_ = nullptr;
  // The nearest live Selectable decides: if it is not interactable the search still stops, leaving
  // nothing selected rather than picking a parent.
  for (GameObject* g = over; g; g = g->parent())
    if (auto* s = g->GetComponent<Selectable>(); s && s->isActiveAndEnabled()) {
      if (s->IsInteractable()) selected_ = g;
      break;
    }

  GameObject* press = ExecuteHierarchy(over, PointerEventType::Down, p);
  // With no down handler, the object that would take the click counts as pressed, so a click-only
  // control still works.
  if (!press) press = GetEventHandler(over, PointerEventType::Click);
  p.pointerPress = press;
  p.rawPointerPress = over;
  // Fixed at the press, so the drag stays with this object wherever the pointer goes.
  p.pointerDrag = GetEventHandler(over, PointerEventType::Drag);
}

void EventSystem::Release(PointerEventData& p, GameObject* over) {
  GameObject* press = p.pointerPress.get();
  // Up goes to the pressed object even when the pointer has left it.
  Execute(press, PointerEventType::Up, p);
  // Looked up afresh from the release point. Sliding onto another child of the same control still
  // clicks, and sliding off it does not.
  GameObject* clickHandler = GetEventHandler(over, PointerEventType::Click);
  if (press && press == clickHandler && p.eligibleForClick) Execute(press, PointerEventType::Click, p);
  // Has to come before the fields are cleared below, as it needs pointerDrag and dragging.
  if (p.dragging) Execute(p.pointerDrag.get(), PointerEventType::EndDrag, p);
  p.eligibleForClick = false;
  p.pointerPress = nullptr;
  p.rawPointerPress = nullptr;
  p.pointerDrag = nullptr;
  p.dragging = false;
}

void EventSystem::Drag(PointerEventData& p) {
  GameObject* drag = p.pointerDrag.get();
  if (!drag || !p.IsPointerMoving()) return;
  if (!p.dragging) {
    // Measured from the press, not from the last frame, so slow movement adds up. Squares are
    // compared: with a threshold of 10, a move of (6, 8) gives 100 and starts the drag, while (6,
    // 7) gives 85 and waits.
    float moved = (p.position - p.pressPosition).SqrMagnitude();
    if (p.useDragThreshold && moved < pixelDragThreshold * pixelDragThreshold) return;
    Execute(drag, PointerEventType::BeginDrag, p);
    p.dragging = true;
  }
  // A drag that began elsewhere than the pressed control cancels its press.
  if (p.pointerPress.get() != drag) {
    // Later moves of the same drag pass here again with a null press, which Execute ignores.
    // Clearing eligibleForClick keeps Release from clicking; a drag on the pressed object itself
    // leaves the click possible.
    Execute(p.pointerPress.get(), PointerEventType::Up, p);
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
  }
  Execute(drag, PointerEventType::Drag, p);
}

void EventSystem::ExitAndEnter(PointerEventData& p, GameObject* newEnter) {
  if (!newEnter || !p.pointerEnter) {
    // Walked as a copy, since handlers receive p and could change its list meanwhile.
    auto hovered = p.hovered;
    for (auto& h : hovered) Execute(h.get(), PointerEventType::Exit, p);
    p.hovered.clear();
    if (!newEnter) {
      p.pointerEnter = nullptr;
      return;
    }
  }
  if (p.pointerEnter == newEnter) return;
  GameObject* old = p.pointerEnter.get();
  GameObject* root = CommonRoot(old, newEnter);
  // Only the parts of the two parent chains below the common object change. Moving between
  // siblings A and B in a panel exits A and enters B, and the panel gets neither. Moving from a
  // child to its parent just exits the child.
  for (GameObject* g = old; g && g != root; g = g->parent()) {
    Execute(g, PointerEventType::Exit, p);
    std::erase(p.hovered, Ref<GameObject>(g));
  }
  p.pointerEnter = newEnter;
  // When nothing was hovered before, root is null and the whole chain up to the top is entered,
  // innermost first. Objects without an enter handler join hovered too, so that a later exit
  // reaches them.
  for (GameObject* g = newEnter; g && g != root; g = g->parent()) {
    Execute(g, PointerEventType::Enter, p);
    p.hovered.emplace_back(g);
  }
}

void EventSystem::ForgetPointer(int id) { pointers_.erase(id); }

}  // namespace wl
