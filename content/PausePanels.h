#pragma once
// Templates of the pause screen (PanelZT游戏暂停面板) and the smaller settings screen
// (PanelSZ设置面板), and the "pause-panel" scene that shows the pause screen over the default
// stage for looking at it (--scene pause-panel).
void RegisterPausePanels();
