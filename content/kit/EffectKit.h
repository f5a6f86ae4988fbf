#pragma once
// The content kit, effect half: the parts every projectile and effect template is built from.
#include <string>

#include "data/Enums.h"

namespace wl {
class GameObject;
}

namespace kit {

inline constexpr int kProjectileOrder = 10;  // over the bodies, under the health bars

// A root named after the last part of its path, with a kinematic body so its triggers report.
wl::GameObject* EffectRoot(const std::string& path);
// Ends the object's life at the latest `seconds` after each time it is taken from the pool.
void Lifetime(wl::GameObject* root, float seconds);
// A child "Sprite" carrying the picture at a uniform scale.
void EffectPicture(wl::GameObject* root, const std::string& picture, float scale);
// A contact carrier that hurts once per flight or on every entry.
void Carrier(wl::GameObject* root, E_弹道伤害持续类型 duration);

}  // namespace kit
