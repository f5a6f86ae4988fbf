#pragma once
// Every projectile and hit-effect template that the attack cycle and the skills spawn from the
// pool: motion mode, facing, hit carrier, trigger, picture or line, and a lifetime.
#include <string>

// The arc that the chain source of 死亡射线 draws for each hop.
inline const std::string kFX抛物线预制体 = "Prefabs预制体/FX特效/AFX弹道特效/Fir抛物线/FX抛物线";

void RegisterProjectilePrefabs();
