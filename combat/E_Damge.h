#pragma once
// Kind of one hit, deciding which resistance applies and the colour of its number.
// "NULL" is a macro in C++, so the empty member is spelled `Null`.

enum class E_Damge伤害类型 : int {
  Null = 0,      // the enemy takes the damage but no number is shown
  物理伤害 = 1,  // melee hits, enemy attacks
  弓箭伤害 = 2,  // arrows of the bow attack
  法术伤害 = 3,  // the only kind the skill bonus multiplies
  中毒伤害 = 4,  // never goes through a formula: starts the enemy's poison
};
