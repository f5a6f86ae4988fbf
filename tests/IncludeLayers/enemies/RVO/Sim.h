#pragma once
// The sub-folder sits below its parent.
#include "enemies/Enemy.h"
