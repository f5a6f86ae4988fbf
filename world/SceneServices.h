#pragma once
// What leaving a scene clears in the process-wide services, in the order scene switching uses:
// interval timers, the object pool, every open panel, every event subscription. Tests and the
// autoplay harness start from this state too.
void ClearSceneServices();
