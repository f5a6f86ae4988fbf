#pragma once
// The template of the death screen (PanelSW死亡提示面板), the combat hook that shows it when the
// hero dies, and the "death-panel" scene that shows it over the default stage for looking at it
// (--scene death-panel).
void RegisterDeathPanel();
