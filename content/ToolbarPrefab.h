#pragma once
// The skill toolbar of the battle stages (GJManger工具栏管理器 with its eight slots and the drag
// manager, on a canvas of its own under the panels), the floating drag image, the skill tooltip
// (ItemTip背包物品技能书提示面板), and the "toolbar" scene that shows the toolbar with skills in
// use and cooling down, for looking at it.
#include <string>

inline const std::string kToolbar预制体 = "UI_Panel_所有UI面板/PanelZMB/GJManger工具栏管理器";

void RegisterToolbar();
