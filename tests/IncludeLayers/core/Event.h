#pragma once
#include <vector>

#include "Generated.h"
#include "engine/Clock.h"
