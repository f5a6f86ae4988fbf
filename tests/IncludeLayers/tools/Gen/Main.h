#pragma once
// The tool's own include root comes first, so this is not the tree's core/.
#include "core/Event.h"
