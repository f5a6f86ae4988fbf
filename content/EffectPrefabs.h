#pragma once
// Templates of the skills' effect objects: orbiting blades, bombs and their explosion, the
// bubble, the black hole, the poison pool, the sword sweep and sword rain, the knock-back burst,
// the casting range and dash aura of 无双乱舞, and the stun mark.
#include <string>

inline const std::string kFX转刀 = "Prefabs预制体/FX特效/AFX弹道特效/FX武器旋转/FX转刀旋转控制器/FX转刀";
inline const std::string kFX飞剑 = "Prefabs预制体/FX特效/AFX弹道特效/FX大河剑意/FX飞剑";
inline const std::string kFX目标点指示器 = "Prefabs预制体/FX特效/AFX弹道特效/FX大河剑意/目标点指示器";

void RegisterEffectPrefabs();
