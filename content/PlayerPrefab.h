#pragma once
// The player character template. Stage scenes instantiate it; its root carries the tag "Player".
//
// Children, in this order (the dash afterimage copies the picture of child 0 and reads the
// facing from child 2, which is mirrored together with the body):
//   0 BodySpr玩家身体部分  hero picture with its Animator and the two weapon hands; jumps, mirrored
//   1 Shadow               foot shadow
//   2 Top头顶PZpos         overhead anchor, mirrored with the body
//   3 AttackRange          holds FW攻击范围: range circle, trigger and Range攻击范围
//   4 PickupRange          holds FW拾取范围: pickup circle and its trigger, tagged "Player拾取范围"
//   5 Firpos               firing point
//   6 FIR攻击指示器        attack-direction indicator
//   7 HPtiao               overhead health bar
// Also registers the dash afterimage (Player_显示控制器::kPath残影).
#include <string>

inline const std::string kPlayer预制体 = "Prefabs预制体/Player/Player";

void RegisterPlayerPrefab();
