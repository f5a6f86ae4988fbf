#pragma once
#include "Event.h"

#include "../enemies/Enemy.h"
