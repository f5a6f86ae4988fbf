/*
 * Keeps the polled input state and updates it from fed events. Queries read one shared InputState
 * through S(); the Feed methods tell the observer about an accepted event and then change that
 * state. Held bits last until a release, while down and up bits and the scroll sum last until the
 * next BeginFrame, so BeginFrame has to run before a frame's events are fed.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace wl {
namespace {
constexpr int kKeyCount = static_cast<int>(Key::Count);
constexpr int kMouseButtons = 5;
constexpr int kPadButtons = static_cast<int>(PadButton::Count);

// The sticks are stored raw; the dead zone is applied on reading.
struct InputState {
  std::bitset<kKeyCount> held, down, up;
  std::bitset<kMouseButtons> mouseHeld, mouseDown, mouseUp;
  Vec2 mouse;
  float scroll = 0;
  bool mouseSeen = false;
  std::bitset<kPadButtons> padHeld, padDown, padUp;
  std::vector<Touch> touches;
  Vec2 sticks[2];
  std::function<void(const InputEvent&)> observer;
  // The transparent comparison lets find take a string_view without building a string.
  std::set<std::string, std::less<>> warnedAxes;
};

InputState& S() {
  static InputState s;
  // Registered on first use so Engine::Reset clears input between tests.
  [[maybe_unused]] static const bool hooked = (Engine::Get().AddResetHook(&Input::Reset), true);
  return s;
}

// Bitset operator[] does not check its index, so Key::Count or a code cast in Feed has to be
// stopped here.
bool ValidKey(Key k) { return static_cast<int>(k) >= 0 && static_cast<int>(k) < kKeyCount; }
// A button outside 0..4 reads as not pressed, and feeding one is ignored without reaching the
// observer.
bool ValidButton(int b) { return b >= 0 && b < kMouseButtons; }
bool ValidPad(PadButton b) { return static_cast<int>(b) >= 0 && static_cast<int>(b) < kPadButtons; }

// The Feed methods call this before they change anything, so an observer that queries Input still
// sees the state from before the event.
void Notify(InputEvent::Kind kind, int code, bool down, float value = 0, Vec2 position = {},
            TouchPhase phase = TouchPhase::Began) {
  auto& o = S().observer;
  if (!o) return;
  InputEvent e;
  e.kind = kind;
  e.code = code;
  e.down = down;
  e.value = value;
  e.position = position;
  e.phase = phase;
  o(e);
}

// Opposite keys cancel and a pair counts once: A with D gives 0, A with LeftArrow gives -1.
float KeyAxis(Key negA, Key negB, Key posA, Key posB) {
  auto& s = S();
  float v = 0;
  if (s.held[static_cast<int>(negA)] || s.held[static_cast<int>(negB)]) v -= 1;
  if (s.held[static_cast<int>(posA)] || s.held[static_cast<int>(posB)]) v += 1;
  return v;
}

// Radial dead zone, rescaled so the usable range still spans 0..1.
Vec2 StickWithDeadZone(int index) {
  Vec2 v = S().sticks[index];
  float m = v.Magnitude();
  // Returning here also keeps the division by m below away from zero.
  if (m < Input::kStickDeadZone) return {};
  // With a dead zone of 0.25, a deflection of 0.625 becomes 0.375 / 0.75 = 0.5. The min holds
  // corner deflections, whose length can reach about 1.41, to length 1.
  float scaled = std::min(1.0f, (m - Input::kStickDeadZone) / (1.0f - Input::kStickDeadZone));
  return v * (scaled / m);
}

bool Ended(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }
}  // namespace

bool Input::GetKey(Key key) { return ValidKey(key) && S().held[static_cast<int>(key)]; }
bool Input::GetKeyDown(Key key) { return ValidKey(key) && S().down[static_cast<int>(key)]; }
bool Input::GetKeyUp(Key key) { return ValidKey(key) && S().up[static_cast<int>(key)]; }

float Input::GetAxisRaw(std::string_view name) {
  // Keys win over the stick so a resting controller never fights the keyboard.
  if (name == "Horizontal") {
    float k = KeyAxis(Key::A, Key::LeftArrow, Key::D, Key::RightArrow);
    // Opposite keys held together also give 0, so the stick is read then too.
    return k != 0 ? k : StickWithDeadZone(0).x;
  }
  if (name == "Vertical") {
    float k = KeyAxis(Key::S, Key::DownArrow, Key::W, Key::UpArrow);
    return k != 0 ? k : StickWithDeadZone(0).y;
  }
  // Each unknown name is remembered until Reset, so an axis asked for every frame logs a single
  // line.
  auto& warned = S().warnedAxes;
  if (warned.find(name) == warned.end()) {
    warned.emplace(name);
    Log::Warning("Input axis not set up: " + std::string(name));
  }
  return 0;
}

Vec2 Input::mousePosition() { return S().mouse; }
bool Input::GetMouseButton(int button) { return ValidButton(button) && S().mouseHeld[button]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && S().mouseDown[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && S().mouseUp[button]; }
float Input::mouseScrollDelta() { return S().scroll; }
bool Input::mousePresent() { return S().mouseSeen; }

Vec2 Input::stick(int index) { return index == 0 || index == 1 ? StickWithDeadZone(index) : Vec2{}; }
bool Input::GetPadButton(PadButton b) { return ValidPad(b) && S().padHeld[static_cast<int>(b)]; }
bool Input::GetPadButtonDown(PadButton b) { return ValidPad(b) && S().padDown[static_cast<int>(b)]; }
bool Input::GetPadButtonUp(PadButton b) { return ValidPad(b) && S().padUp[static_cast<int>(b)]; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
  auto& t = S().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) {
    Log::Error("Input::GetTouch index out of range: " + std::to_string(index));
    // The default Touch looks like finger 0 just beginning, so callers must rely on touchCount()
    // and not on the result.
    return {};
  }
  return t[index];
}

void Input::BeginFrame() {
  auto& s = S();
  s.down.reset();
  s.up.reset();
  s.mouseDown.reset();
  s.mouseUp.reset();
  s.padDown.reset();
  s.padUp.reset();
  s.scroll = 0;
  // A finished touch stays listed for the rest of the frame that reported its end, so gameplay can
  // see Ended or Canceled before it is dropped here.
  std::erase_if(s.touches, [](const Touch& t) { return Ended(t.phase); });
  for (auto& t : s.touches) {
    // A finger that sends no event this frame reads as Stationary with no movement.
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

void Input::FeedKey(Key key, bool down) {
  if (!ValidKey(key)) return;
  auto& s = S();
  Notify(InputEvent::Kind::Key, static_cast<int>(key), down);
  int i = static_cast<int>(key);
  if (down && !s.held[i]) s.down[i] = true;  // auto-repeat is not a new press
  // A press and release within one frame set both down and up and leave held false, so a quick tap
  // is still seen.
  if (!down && s.held[i]) s.up[i] = true;
  s.held[i] = down;
}

void Input::FeedMouseMove(Vec2 position) {
  auto& s = S();
  Notify(InputEvent::Kind::MouseMove, 0, false, 0, position);
  s.mouse = position;
  s.mouseSeen = true;
}

void Input::FeedMouseButton(int button, bool down) {
  if (!ValidButton(button)) return;
  auto& s = S();
  Notify(InputEvent::Kind::MouseButton, button, down);
  s.mouseSeen = true;
  if (down && !s.mouseHeld[button]) s.mouseDown[button] = true;
  if (!down && s.mouseHeld[button]) s.mouseUp[button] = true;
  s.mouseHeld[button] = down;
}

void Input::FeedScroll(float delta) {
  auto& s = S();
  Notify(InputEvent::Kind::Scroll, 0, false, delta);
  s.mouseSeen = true;
  // Several scroll events in one frame add up.
  s.scroll += delta;
}

void Input::FeedTouch(int fingerId, TouchPhase phase, Vec2 position) {
  Notify(InputEvent::Kind::Touch, fingerId, false, 0, position, phase);
  auto& touches = S().touches;
  // Only a touch still in progress matches, so a finger id used again in the frame its last touch
  // ended gets a second entry.
  auto it = std::find_if(touches.begin(), touches.end(),
                         [&](const Touch& t) { return t.fingerId == fingerId && !Ended(t.phase); });
  if (it == touches.end()) {
    // A finger first seen moving (pressed before a reset) still begins properly.
    if (!Ended(phase)) touches.push_back(Touch{fingerId, position, {}, TouchPhase::Began});
    return;
  }
  // Moves add up within a frame: from x 10 to 14 and then to 20 gives a delta of 10. This must run
  // before position is overwritten.
  it->deltaPosition += position - it->position;
  it->position = position;
  // A press or a move earlier in the frame is not hidden by a later report of the same finger.
  if (Ended(phase) || (phase == TouchPhase::Moved && it->phase != TouchPhase::Began)) it->phase = phase;
}

void Input::FeedControllerAxis(int axis, float value) {
  if (axis < 0 || axis > 3) return;
  auto& s = S();
  // Clamped before notifying, so the observer gets the same value that is stored.
  value = std::clamp(value, -1.0f, 1.0f);
  Notify(InputEvent::Kind::PadAxis, axis, false, value);
  // The quotient picks the stick and the remainder the component: axis 3 is sticks[1].y.
  Vec2& stick = s.sticks[axis / 2];
  (axis % 2 == 0 ? stick.x : stick.y) = value;
}

void Input::FeedPadButton(PadButton button, bool down) {
  if (!ValidPad(button)) return;
  auto& s = S();
  const int i = static_cast<int>(button);
  Notify(InputEvent::Kind::PadButton, i, down);
  if (down && !s.padHeld[i]) s.padDown[i] = true;
  if (!down && s.padHeld[i]) s.padUp[i] = true;
  s.padHeld[i] = down;
}

// Runs a recorded event through the method for its kind, so range checks and press detection apply
// again and a set observer is notified again.
void Input::Feed(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::Key: FeedKey(static_cast<Key>(e.code), e.down); break;
    case InputEvent::Kind::MouseMove: FeedMouseMove(e.position); break;
    case InputEvent::Kind::MouseButton: FeedMouseButton(e.code, e.down); break;
    case InputEvent::Kind::Scroll: FeedScroll(e.value); break;
    case InputEvent::Kind::Touch: FeedTouch(e.code, e.phase, e.position); break;
    case InputEvent::Kind::PadAxis: FeedControllerAxis(e.code, e.value); break;
    case InputEvent::Kind::PadButton: FeedPadButton(static_cast<PadButton>(e.code), e.down); break;
  }
}

void Input::SetFeedObserver(std::function<void(const InputEvent&)> observer) { S().observer = std::move(observer); }

void Input::Reset() {
  auto& s = S();
  auto observer = std::move(s.observer);  // a recording outlives the resets between scenes
  // Held keys are forgotten as well, so a key kept down across a reset counts as newly pressed at
  // its next down event.
  s = InputState{};
  s.observer = std::move(observer);
}

}  // namespace wl
