#pragma once
// Registers every scene and template of the game under its name or resource path.
#include <string>

void RegisterContent();
const std::string& StartSceneName();
