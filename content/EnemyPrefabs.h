#pragma once
// The three enemy templates (normal, elite, boss) and the "Enemy" physics layer their bodies use.
#include <string>

inline const std::string kEnemy普通预制体 = "Prefabs预制体/Enemy敌人/Enemy普通";
inline const std::string kEnemy精英预制体 = "Prefabs预制体/Enemy敌人/Enemy精英";
inline const std::string kEnemyBOSS预制体 = "Prefabs预制体/Enemy敌人/EnemyBOSS";
inline constexpr int kEnemyLayer = 8;  // named "Enemy"

void RegisterEnemyPrefabs();
