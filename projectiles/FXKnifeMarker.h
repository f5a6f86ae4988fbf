#pragma once
// Marks throwing-knife objects; it carries no data and no behaviour.
#include "engine/Component.h"

class FX飞刀 : public wl::Component {};
