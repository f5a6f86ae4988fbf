#pragma once
#include "engine/Clock.h"
