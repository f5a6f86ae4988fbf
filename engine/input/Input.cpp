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

struct InputState {
  std::bitset<kKeyCount> held, down, up;
  std::bitset<kMouseButtons> mouseHeld, mouseDown, mouseUp;
  Vec2 mouse;
  float scroll = 0;
  bool mouseSeen = false;
  std::vector<Touch> touches;
  Vec2 stick;
  std::set<std::string, std::less<>> warnedAxes;
};

InputState& S() {
  static InputState s;
  // Registered on first use so Engine::Reset clears input between tests.
  [[maybe_unused]] static const bool hooked = (Engine::Get().AddResetHook(&Input::Reset), true);
  return s;
}

bool ValidKey(Key k) { return static_cast<int>(k) >= 0 && static_cast<int>(k) < kKeyCount; }
bool ValidButton(int b) { return b >= 0 && b < kMouseButtons; }

float KeyAxis(Key negA, Key negB, Key posA, Key posB) {
  auto& s = S();
  float v = 0;
  if (s.held[static_cast<int>(negA)] || s.held[static_cast<int>(negB)]) v -= 1;
  if (s.held[static_cast<int>(posA)] || s.held[static_cast<int>(posB)]) v += 1;
  return v;
}

// Radial dead zone, rescaled so the usable range still spans 0..1.
Vec2 StickWithDeadZone() {
  Vec2 v = S().stick;
  float m = v.Magnitude();
  if (m < Input::kStickDeadZone) return {};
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
    return k != 0 ? k : StickWithDeadZone().x;
  }
  if (name == "Vertical") {
    float k = KeyAxis(Key::S, Key::DownArrow, Key::W, Key::UpArrow);
    return k != 0 ? k : StickWithDeadZone().y;
  }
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

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
  auto& t = S().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) {
    Log::Error("Input::GetTouch index out of range: " + std::to_string(index));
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
  s.scroll = 0;
  std::erase_if(s.touches, [](const Touch& t) { return Ended(t.phase); });
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

void Input::FeedKey(Key key, bool down) {
  if (!ValidKey(key)) return;
  auto& s = S();
  int i = static_cast<int>(key);
  if (down && !s.held[i]) s.down[i] = true;  // auto-repeat is not a new press
  if (!down && s.held[i]) s.up[i] = true;
  s.held[i] = down;
}

void Input::FeedMouseMove(Vec2 position) {
  auto& s = S();
  s.mouse = position;
  s.mouseSeen = true;
}

void Input::FeedMouseButton(int button, bool down) {
  if (!ValidButton(button)) return;
  auto& s = S();
  s.mouseSeen = true;
  if (down && !s.mouseHeld[button]) s.mouseDown[button] = true;
  if (!down && s.mouseHeld[button]) s.mouseUp[button] = true;
  s.mouseHeld[button] = down;
}

void Input::FeedScroll(float delta) {
  auto& s = S();
  s.mouseSeen = true;
  s.scroll += delta;
}

void Input::FeedTouch(int fingerId, TouchPhase phase, Vec2 position) {
  auto& touches = S().touches;
  auto it = std::find_if(touches.begin(), touches.end(),
                         [&](const Touch& t) { return t.fingerId == fingerId && !Ended(t.phase); });
  if (it == touches.end()) {
    // A finger first seen moving (pressed before a reset) still begins properly.
    if (!Ended(phase)) touches.push_back(Touch{fingerId, position, {}, TouchPhase::Began});
    return;
  }
  it->deltaPosition += position - it->position;
  it->position = position;
  // A press or a move earlier in the frame is not hidden by a later report of the same finger.
  if (Ended(phase) || (phase == TouchPhase::Moved && it->phase != TouchPhase::Began)) it->phase = phase;
}

void Input::FeedControllerAxis(int axis, float value) {
  auto& s = S();
  value = std::clamp(value, -1.0f, 1.0f);
  if (axis == 0) s.stick.x = value;
  else if (axis == 1) s.stick.y = value;
}

void Input::Reset() {
  auto& s = S();
  s = InputState{};
}

}  // namespace wl
