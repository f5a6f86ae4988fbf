#pragma once
// Marks the point a camera is meant to follow; it has no behaviour.
#include "engine/Component.h"

class CameraTarget更新目标位置 : public wl::Component {};
