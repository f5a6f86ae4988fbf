#pragma once
// The battle stages "S1001", "S1002" and "S1003" (content/Stages.cpp).
void RegisterStages();
