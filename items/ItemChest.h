#pragma once
// Marks a chest object; it has no behaviour.
#include "engine/Component.h"

class Item宝箱预制体 : public wl::Component {};
