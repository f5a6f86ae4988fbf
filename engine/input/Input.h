#pragma once
// Polled input state: keys, axes, mouse, touches and a game controller's left stick.
// The backend calls BeginFrame() once per frame, then feeds the events of that frame.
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

  static int touchCount();
  static Touch GetTouch(int index);

  // Feeding, used by the backend and by tests.
  static void BeginFrame();
  static void FeedKey(Key key, bool down);
  static void FeedMouseMove(Vec2 position);
  static void FeedMouseButton(int button, bool down);
  static void FeedScroll(float delta);
  static void FeedTouch(int fingerId, TouchPhase phase, Vec2 position);
  static void FeedControllerAxis(int axis /*0 x, 1 y*/, float value /*-1..1, y up*/);
  static void Reset();

  // Stick deflection below this reads as 0, so a worn stick does not drift the player.
  static constexpr float kStickDeadZone = 0.25f;
};

}  // namespace wl
