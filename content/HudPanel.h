#pragma once
// The battle HUD's layout and the template of its mini item icons.
void RegisterHudPanel();
