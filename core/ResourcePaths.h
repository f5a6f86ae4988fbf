#pragma once
// The one list of picture and sound paths (resource paths, without extension). The asset
// generator (tools/AssetGen) writes a default file for each of them, and the game and its
// content load them by these names, so a path is spelled here only. Header only, so the
// generator reads it without linking the game. Templates that a class names by its own
// constant (TipsMgr::kPath飘字提示 and the like) keep it there; content registers them by it.
#include <algorithm>
#include <string>
#include <string_view>

namespace ResourcePaths {

// Templates that game code spawns by path and content registers (content/ProjectilePrefabs.cpp).
inline constexpr const char* kFir火球 = "Prefabs预制体/FX特效/AFX弹道特效/FX火球/Fir火球";
inline constexpr const char* kBullet暗器飞刀 =
    "Prefabs预制体/FX特效/AFX弹道特效/ButtetFir/Bullet/Bullet暗器/Bullet暗器飞刀";
inline constexpr const char* kBullet弓箭 = "Prefabs预制体/FX特效/AFX弹道特效/ButtetFir/BulletPrefab/Bullet弓箭";
inline constexpr const char* kJF飓风特效 = "Prefabs预制体/FX特效/VFXbuff特效/JF飓风特效/JF飓风特效";

// Canvas art: panels, cells, buttons, bars.
inline constexpr const char* kPanel面板 = "美术资源/UI/Panel/面板";
inline constexpr const char* kPanel面板_墨 = "美术资源/UI/Panel/面板_墨";
inline constexpr const char* kPanel提示底 = "美术资源/UI/Panel/提示底";
inline constexpr const char* kPanel格子 = "美术资源/UI/Panel/格子";
inline constexpr const char* kPanel品质框 = "美术资源/UI/Panel/品质框";
inline constexpr const char* kButton按钮 = "美术资源/UI/Button/按钮";
inline constexpr const char* kButton按钮_按下 = "美术资源/UI/Button/按钮_按下";
inline constexpr const char* kButton按钮_玉 = "美术资源/UI/Button/按钮_玉";
inline constexpr const char* kButton按钮_玉_按下 = "美术资源/UI/Button/按钮_玉_按下";
inline constexpr const char* kButton圆钮 = "美术资源/UI/Button/圆钮";
inline constexpr const char* kButton圆钮_按下 = "美术资源/UI/Button/圆钮_按下";
inline constexpr const char* kBar底 = "美术资源/UI/Bar/底";
inline constexpr const char* kBar血条 = "美术资源/UI/Bar/血条";
inline constexpr const char* kBar经验条 = "美术资源/UI/Bar/经验条";
inline constexpr const char* kBar波次条 = "美术资源/UI/Bar/波次条";

// A panel's layout, as the panel manager loads it: the folder, then the panel's type name twice.
inline std::string PanelLayout(std::string_view panelName) {
  return "UI_Panel_所有UI面板/" + std::string(panelName) + "/" + std::string(panelName);
}

// HUD signs and the touch joystick.
inline constexpr const char* kIcon暂停 = "美术资源/UI/Icon/暂停";
inline constexpr const char* kIcon背包 = "美术资源/UI/Icon/背包";
inline constexpr const char* kIcon设置 = "美术资源/UI/Icon/设置";
inline constexpr const char* kIcon关闭 = "美术资源/UI/Icon/关闭";
inline constexpr const char* kIcon跳跃 = "美术资源/UI/Icon/跳跃";
inline constexpr const char* kIcon冲刺 = "美术资源/UI/Icon/冲刺";
inline constexpr const char* kIcon锁 = "美术资源/UI/Icon/锁";
inline constexpr const char* kJoystick摇杆底 = "美术资源/UI/Joystick/摇杆底";
inline constexpr const char* kJoystick摇杆 = "美术资源/UI/Joystick/摇杆";

// The rune of a trigger slot, named after the trigger state's member ("玩家攻击触发").
inline std::string TriggerRune(std::string_view member) { return "美术资源/UI/触发符文/" + std::string(member); }

// Growth-skill icons "<kind folder><name>", as the growth-skill table names them.
inline constexpr const char* kJNicon天赋 = "美术资源/JNicon/天赋/";
inline constexpr const char* kJNicon技能书 = "美术资源/JNicon/技能书/";
inline std::string GrowthSkillIcon(std::string_view folder, std::string_view name) {
  return std::string(folder) + std::string(name);
}

// Things on the ground: the experience orb and the glow under every drop.
inline constexpr const char* kItemDD1 = "美术资源/UI/item/DD1";
inline constexpr const char* kItem光晕 = "美术资源/UI/item/光晕";

// Equipment icons: "<folder><kind>/<tier>", tier 1..kEquipmentTiers.
inline constexpr const char* kWeaponIcons = "美术资源/ZBicon/武器/";
inline constexpr const char* kArmourIcons = "美术资源/ZBicon/装备/";
inline constexpr int kEquipmentTiers = 8;
inline std::string EquipmentIcon(std::string_view folder, std::string_view kind, int tier) {
  return std::string(folder) + std::string(kind) + "/" + std::to_string(tier);
}

// The melee enemy's picture at a level 0..kTopEnemyLevel; higher levels show the top one.
inline constexpr int kTopEnemyLevel = 99;
inline std::string EnemyPicture(int level) {
  return "美术资源/EnemyIcon/1001近战/100100" + std::to_string(std::min(level, kTopEnemyLevel));
}

// The hero: pose frames "<pose>_<index>" and the foot shadow.
inline constexpr const char* kHeroIdle = "Idle";
inline constexpr const char* kHeroWalk = "Walk";
inline constexpr const char* kHeroAttack = "Attack";
inline constexpr int kHeroIdleFrames = 2, kHeroWalkFrames = 4, kHeroAttackFrames = 3;
inline std::string HeroFrame(std::string_view pose, int index) {
  return "美术资源/Player/" + std::string(pose) + "_" + std::to_string(index);
}
inline constexpr const char* kPlayerShadow = "美术资源/Player/Shadow";

// Effects: things that fly, areas, beams, marks.
inline constexpr const char* kFx火球 = "美术资源/FX/火球";
inline constexpr const char* kFx弓箭 = "美术资源/FX/弓箭";
inline constexpr const char* kFx急速弓箭 = "美术资源/FX/急速弓箭";
inline constexpr const char* kFx暗器飞刀 = "美术资源/FX/暗器飞刀";
inline constexpr const char* kFx大河剑意 = "美术资源/FX/大河剑意";
inline constexpr const char* kFx飓风特效 = "美术资源/FX/飓风特效";
inline constexpr const char* kFx转刀 = "美术资源/FX/转刀";
inline constexpr const char* kFx飞来骨飞刀 = "美术资源/FX/飞来骨飞刀";
inline constexpr const char* kFx炸弹 = "美术资源/FX/炸弹";
inline constexpr const char* kFx抛物线 = "美术资源/FX/抛物线";
inline constexpr const char* kFx攻击指示器 = "美术资源/FX/攻击指示器";
inline constexpr const char* kFx飓风1001 = "美术资源/FX/飓风1001";
inline constexpr const char* kFx黑洞 = "美术资源/FX/黑洞";
inline constexpr const char* kFx毒雾泥塘 = "美术资源/FX/毒雾泥塘";
inline constexpr const char* kFx剑荡四方 = "美术资源/FX/剑荡四方";
inline constexpr const char* kFx爆炸 = "美术资源/FX/爆炸";
inline constexpr const char* kFx激光射线 = "美术资源/FX/激光射线";
inline constexpr const char* kFx炫彩电弧线 = "美术资源/FX/炫彩电弧线";
inline constexpr const char* kFx雷动三千 = "美术资源/FX/雷动三千";
inline constexpr const char* kFx泡泡 = "美术资源/FX/泡泡";
inline constexpr const char* kFx眩晕特效 = "美术资源/FX/眩晕特效";
inline constexpr const char* kFx击退 = "美术资源/FX/击退";
inline constexpr const char* kFx施法范围 = "美术资源/FX/施法范围";
inline constexpr const char* kFx挥砍 = "美术资源/FX/挥砍";
inline constexpr const char* kFx残影冲刺 = "美术资源/FX/残影冲刺";

// A stage's scenery "美术资源/Map/<stage>/<piece>", one set per battle stage.
inline constexpr const char* kMap地面 = "地面";
inline constexpr const char* kMap远景 = "远景";
inline constexpr const char* kMap中景 = "中景";
inline constexpr const char* kMap岩石 = "岩石";
inline constexpr const char* kMap树 = "树";
inline constexpr const char* kMap墙 = "墙";
inline std::string StagePicture(std::string_view stage, std::string_view piece) {
  return "美术资源/Map/" + std::string(stage) + "/" + std::string(piece);
}
// Soft light and dark blotches laid over every stage's ground at a period of their own, so the
// ground's tiles do not show as a grid.
inline constexpr const char* kMap地面噪声 = "美术资源/Map/地面噪声";

// Game feel: the ink splash of a death, the beam over a top-grade drop, the marks that tell an
// elite (a pennant on its back) and a boss (a ring of flame under its feet) from the crowd.
inline constexpr const char* kFx墨迹 = "美术资源/FX/墨迹";
inline constexpr const char* kItem光柱 = "美术资源/UI/item/光柱";
inline constexpr const char* kEnemy精英旗 = "美术资源/EnemyIcon/精英旗";
inline constexpr const char* kEnemyBOSS光环 = "美术资源/EnemyIcon/BOSS光环";
// Skills that share a template or have none get a look of their own: the barrage's arrow
// (the gale bow keeps the jade one), and the two heals round the hero.
inline constexpr const char* kFx弓箭连发 = "美术资源/FX/弓箭连发";
inline constexpr const char* kFx生命恢复 = "美术资源/FX/生命恢复";
inline constexpr const char* kFx吸血 = "美术资源/FX/吸血";

// Sounds, named after the members of the sound-name enumeration.
inline constexpr const char* kMusic背景音效 = "Audio/Music/背景音效";
inline constexpr const char* kSfx点击音效 = "Audio/SFX/点击音效";
inline constexpr const char* kSfx升级音效 = "Audio/SFX/升级音效";
inline constexpr const char* kSfx武器音效 = "Audio/SFX/武器音效";
inline constexpr const char* kSfx弓箭音效 = "Audio/SFX/弓箭音效";
inline constexpr const char* kSfx施法音效 = "Audio/SFX/施法音效";
inline constexpr const char* kSfx拾取音效 = "Audio/SFX/拾取音效";

}  // namespace ResourcePaths
