#pragma once
// The scale steps of the breathing effects: grow all three axes by speed x step time until the x
// scale is no longer below the top, or shrink until it is no longer above the bottom. A step
// waits for a fixed step or for a frame.
#include "engine/Routine.h"
#include "engine/Transform.h"

enum class BreathStep { FixedStep, Frame };

wl::Routine ScaleUp(wl::Transform& t, float speed, float maxScale, BreathStep step);
wl::Routine ScaleDown(wl::Transform& t, float speed, float minScale, BreathStep step);
