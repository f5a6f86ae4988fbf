#pragma once
// The three enemy templates (normal, elite, boss), the "Enemy" physics layer their bodies use and
// the "EnemyReach" layer of their attack reach.
#include <string>

inline const std::string kEnemy普通预制体 = "Prefabs预制体/Enemy敌人/Enemy普通";
inline const std::string kEnemy精英预制体 = "Prefabs预制体/Enemy敌人/Enemy精英";
inline const std::string kEnemyBOSS预制体 = "Prefabs预制体/Enemy敌人/EnemyBOSS";
inline constexpr int kEnemyLayer = 8;  // named "Enemy"
// The enemies' attack reach looks for the player only: it meets neither bodies nor reaches of
// other enemies, so a full stage does not pair every enemy with its neighbours.
inline constexpr int kEnemyReachLayer = 9;  // named "EnemyReach"

void RegisterEnemyPrefabs();
