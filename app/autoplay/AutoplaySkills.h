#pragma once
// Starts the hero of an autoplay run with skill books in use: each named growth skill book
// (its name_str, such as "疾风之弓") at level 1, in the bag and in use, bound to the toolbar
// slots in order through the trigger registry, the way the toolbar refresh binds them.
#include <string>
#include <vector>

// After the stage is built and before its first frame (the registry registers the skill objects
// then, with their levels). An unknown name is an error line and is left out.
void GiveAutoplaySkillBooks(const std::vector<std::string>& names);

// "a,b,c" -> {"a", "b", "c"}; empty parts are dropped.
std::vector<std::string> SplitSkillNames(const std::string& list);
