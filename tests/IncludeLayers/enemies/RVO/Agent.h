#pragma once
// A peer of the same layer.
#include "engine/Clock.h"
