#pragma once
// Polled input state: keys, axes, mouse, touches and a game controller's sticks and buttons.
// The backend calls BeginFrame() once per frame, then feeds the events of that frame. Every fed
// event also goes to the feed observer, so a session can be recorded and fed again later.
#include <functional>
#include <string_view>

#include "engine/Math.h"

namespace wl {

enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Escape, Return, Tab, Backspace,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A game controller's buttons, named by their place on the pad (A is the bottom face button).
enum class PadButton { A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, DPadUp, DPadDown, DPadLeft, DPadRight, Count };

// One fed event, as the observer sees it.
struct InputEvent {
  enum class Kind { Key, MouseMove, MouseButton, Scroll, Touch, PadAxis, PadButton };
  Kind kind = Kind::Key;
  int code = 0;       // key, mouse button, finger id, axis or pad button
  bool down = false;  // keys and buttons
  float value = 0;    // scroll notches, axis deflection
  Vec2 position;      // mouse and touches, screen pixels
  TouchPhase phase = TouchPhase::Began;
};

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);

  // "Horizontal" / "Vertical": -1, 0 or 1 from WASD and arrows; while those are idle, the
  // controller stick's deflection past its dead zone (-1..1). Other names read 0.
  static float GetAxisRaw(std::string_view name);

  // Screen pixels, origin bottom-left, y up.
  static Vec2 mousePosition();
  // The pointer through the main camera, z = 0; the origin (and one warning) without a camera.
  static Vec3 mouseWorldPosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static float mouseScrollDelta();
  static bool mousePresent();

  // Controller sticks after the dead zone (-1..1, y up); 0 left, 1 right.
  static Vec2 stick(int index);
  static bool GetPadButton(PadButton button);
  static bool GetPadButtonDown(PadButton button);
  static bool GetPadButtonUp(PadButton button);

  static int touchCount();
  static Touch GetTouch(int index);

  // Feeding, used by the backend and by tests.
  static void BeginFrame();
  static void FeedKey(Key key, bool down);
  static void FeedMouseMove(Vec2 position);
  static void FeedMouseButton(int button, bool down);
  static void FeedScroll(float delta);
  static void FeedTouch(int fingerId, TouchPhase phase, Vec2 position);
  // Axes 0, 1: left stick x, y; 2, 3: right stick x, y.
  static void FeedControllerAxis(int axis, float value /*-1..1, y up*/);
  static void FeedPadButton(PadButton button, bool down);
  static void Feed(const InputEvent& event);
  static void Reset();

  // Sees every fed event; one observer at a time (none to stop).
  static void SetFeedObserver(std::function<void(const InputEvent&)> observer);

  // Stick deflection below this reads as 0, so a worn stick does not drift the player.
  static constexpr float kStickDeadZone = 0.25f;
};

}  // namespace wl
