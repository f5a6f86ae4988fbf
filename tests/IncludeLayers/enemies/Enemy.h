#pragma once
#include "core/Event.h"
#include "enemies/RVO/Agent.h"
