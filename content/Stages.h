#pragma once
#include <string>

// The battle stages "S1001", "S1002" and "S1003" (content/Stages.cpp).
void RegisterStages();
// Builds the stage's objects into the current scene (the showcase scenes of panels use it).
void BuildStageScene(const std::string& name);
