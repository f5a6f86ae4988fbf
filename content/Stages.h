#pragma once
#include <functional>
#include <string>

// The battle stages "S1001", "S1002" and "S1003" (content/Stages.cpp).
void RegisterStages();
// A scene for looking at a screen: the default stage with the screen opened over it.
void RegisterStageShowcase(const std::string& sceneName, std::function<void()> open);
