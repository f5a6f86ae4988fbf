#pragma once
// What leaving a scene clears in the process-wide services, in the order scene switching uses:
// interval timers, the object pool, every open panel, every event subscription. Tests and the
// autoplay harness start from this state too.
#include <functional>

// beforeEvents runs after the panels are gone and before the subscriptions are dropped (the
// scene switch moves the player there).
void ClearSceneServices(const std::function<void()>& beforeEvents = {});
