#pragma once
// Templates of the level-up choice (PanelWJ随机成长技能面板 and its card), of the growth-skill
// list (PanelJn玩家天赋技能成长 and its row), and the "levelup-choice" scene that shows the
// choice over a stage for looking at it (--scene levelup-choice). Level-ups and boss kills open
// the choice through the save manager's hook, which registering sets.
void RegisterLevelUpPanels();
