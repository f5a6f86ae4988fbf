/*
 * Builds the level-up choice, the growth-skill list and one cell for each as object trees, and
 * registers the four builders under resource paths. A panel is built without cells: its component
 * gets the path of the cell template and the container for the cells, so the paths set there and
 * those registered must agree. The close button is handed over by object name, and no pointers to
 * the other buttons or texts are passed on, so treat the names as fixed. The preview scene fills
 * the player's skill data first and then opens the choice.
 */
#include "content/LevelUpPanels.h"

#include <string>

#include "content/MapGround.h"
#include "content/kit/Palette.h"
#include "content/kit/UiKit.h"
#include "core/MonoMgr.h"
#include "core/ResourcePaths.h"
#include "data/GameDateMgr.h"
#include "data/JsonMgr.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIRect.h"
#include "skills/CellSJ.h"
#include "skills/CellTF.h"
#include "skills/PanelJn.h"
#include "skills/PanelWJ.h"
#include "ui/AutoObjSF.h"
#include "ui/UIManager.h"

namespace {
using namespace wl;

// Initialised from top to bottom at start-up, so kPanels and the two panel names must stay above
// the paths joined from them.
const std::string kPanels = "UI_Panel_所有UI面板/";
const std::string kChoice = "PanelWJ随机成长技能面板";
const std::string kList = "PanelJn玩家天赋技能成长";
const std::string kCardPath = kPanels + kChoice + "/Cell随机成长技能";
const std::string kRowPath = kPanels + kList + "/Cell天赋技能";
// No growth-skill icons are drawn yet; a rune seal stands in.
const std::string kSkillIconStandIn = ResourcePaths::TriggerRune("玩家攻击触发");

const Color kInk = kit::palette::kPaperText;
using kit::palette::kCinnabar;
using kit::palette::kGold;
using kit::palette::kPaper;

// Shared by the card and the choice's grid. Four cards side by side take 4 * 416 + 3 * 44 = 1796
// of the frame's 1880; a fifth would not fit.
constexpr Vec2 kCardSize{416, 680};
constexpr float kCardSpacing = 44;

Button* IconButton(const std::string& name, GameObject* parent, Vec2 centre, float size, const std::string& icon) {
  return kit::IconButton(name, parent, centre, size, icon, size * 0.6f, kCinnabar, kPaper);
}

Button* MakeButton(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size, const std::string& art,
                   const std::string& caption, float fontSize) {
  return kit::Button(name, parent, centre, size, art, kCinnabar, 32, {caption, fontSize, kPaper});
}

// The card: paper with the icon, "name*level级", type and description with the price. The
// whole card is "btn选择" (its frame shows gold for skill books); "btn切换" and "btn锁定"
// sit on top of it along the bottom edge.
GameObject* BuildCard() {
  GameObject* root = &kit::Node("Cell随机成长技能", nullptr, {0, 0}, kCardSize)->gameObject();
  // Positions count from the card's centre, so top is 340 and bottom -340; the icon lands at 340 -
  // 88 = 252.
  const float top = kCardSize.y / 2, bottom = -kCardSize.y / 2;
  kit::Picture("Bg", root, {0, 0}, kCardSize, ResourcePaths::kPanel面板, kPaper, 48)->raycastTarget = false;
  Image* frame = kit::Picture("btn选择", root, {0, 0}, kCardSize, ResourcePaths::kPanel品质框, Color::white, 24);
  frame->gameObject().AddComponent<Button>();

  // The icon and its back lie over btn选择; with raycastTarget on they would take taps meant for the
  // card.
  kit::Picture("IconBack", root, {0, top - 88}, {136, 136}, ResourcePaths::kPanel格子, kPaper, 24)->raycastTarget =
      false;
  kit::Picture("ItemIcon", root, {0, top - 88}, {112, 112}, kSkillIconStandIn, kGold)->raycastTarget = false;
  kit::Text("ItemName", root, {0, top - 182}, {384, 50}, "", 38, kInk);
  kit::Text("Item类型", root, {0, top - 224}, {384, 34}, "", 26, kCinnabar);
  // The description spans y 94 to -196, Text购买 -200 to -228 and the buttons -232 to -324. Only 4
  // units part them, so making one taller means moving the others.
  kit::Text("TipsText", root, {0, top - 391}, {368, 290}, "", 26, kInk, TextAlignment::UpperLeft);
  kit::Text("Text购买", root, {0, bottom + 126}, {384, 28}, "轻触卡片学习", 24, kInk.WithAlpha(0.6f));

  MakeButton("btn切换", root, {-98, bottom + 62}, {184, 92}, ResourcePaths::kButton按钮_玉, "换一个", 32);
  // Carries an icon beside its caption, so it is put together from a picture and a Button instead
  // of through MakeButton.
  Image* lock = kit::Picture("btn锁定", root, {98, bottom + 62}, {184, 92}, ResourcePaths::kButton按钮, kInk, 32);
  kit::Picture("Icon锁", &lock->gameObject(), {-50, 0}, {52, 52}, ResourcePaths::kIcon锁, kPaper)->raycastTarget =
      false;
  kit::Text("Text锁定", &lock->gameObject(), {22, 0}, {110, 60}, "锁定", 30, kPaper);
  lock->gameObject().AddComponent<Button>();

  root->AddComponent<Cell随机成长技能>()->默认图标 = kSkillIconStandIn;
  return root;
}

GameObject* BuildChoicePanel() {
  GameObject* root = &kit::Node(kChoice)->gameObject();
  kit::Paint(root, "", Color(0, 0, 0, 0.55f));  // dims the stage and catches stray taps

  Image* frame =
      kit::Picture("Frame", root, {0, 0}, {1880, 1010}, ResourcePaths::kPanel面板_墨, Color::FromHex("#1E1A17"), 48);
  GameObject* f = &frame->gameObject();
  f->AddComponent<Auto_ObjSF物体缩放控制器>()->缩放初始值 = 0.85f;  // pops in
  kit::Text("Title", f, {0, 440}, {1200, 80}, "升级！选择一项成长技能", 60, kGold);
  kit::Text("Text功勋", f, {700, 440}, {380, 60}, "", 38, kPaper, TextAlignment::MiddleRight);

  // One card in size: at y 20 it spans 360 to -320, between the title's lower edge at 400 and the
  // buttons' upper edge at -370.
  UIRect* content = kit::Node("content背包格子容器", f, {0, 20}, {kCardSize.x, kCardSize.y});
  auto* grid = content->gameObject().AddComponent<GridLayout>();
  grid->cellSize = kCardSize;
  grid->spacing = {kCardSpacing, 0};
  grid->fitHeight = false;

  MakeButton("Btn技能总览", f, {-560, -422}, {340, 104}, ResourcePaths::kButton按钮_玉, "技能总览", 42);
  MakeButton("BtnOne", f, {0, -422}, {340, 104}, ResourcePaths::kButton按钮, "放弃选择", 42);
  MakeButton("BtnAll", f, {560, -422}, {420, 104}, ResourcePaths::kButton按钮, "看广告 全部升级", 42);

  auto* panel = root->AddComponent<PanelWJ随机成长技能面板>();
  // A name, not a pointer: it has to match the BtnOne made above.
  panel->关闭按钮 = "BtnOne";
  panel->Item预制体 = kCardPath;
  panel->content背包格子容器 = &content->gameObject();
  return root;
}

// A row of the list: icon, name, level in stars and the description.
GameObject* BuildRow() {
  // The same size is written again as cellSize in BuildListPanel; change both together.
  GameObject* root = &kit::Node("Cell天赋技能", nullptr, {0, 0}, {1480, 150})->gameObject();
  kit::Picture("Bg", root, {0, 0}, {1480, 150}, ResourcePaths::kPanel面板, kPaper, 48)->raycastTarget = false;
  kit::Picture("ItemIcon", root, {-660, 0}, {110, 110}, kSkillIconStandIn, kGold)->raycastTarget = false;
  kit::Text("ItemName", root, {-480, 22}, {220, 50}, "", 38, kInk, TextAlignment::MiddleLeft);
  kit::Text("LvText", root, {-480, -30}, {220, 44}, "", 32, kCinnabar, TextAlignment::MiddleLeft);
  kit::Text("TipsText", root, {230, 0}, {1140, 130}, "", 27, kInk, TextAlignment::MiddleLeft);
  root->AddComponent<Cell天赋技能>()->默认图标 = kSkillIconStandIn;
  return root;
}

GameObject* BuildListPanel() {
  GameObject* root = &kit::Node(kList)->gameObject();
  kit::Paint(root, "", Color(0, 0, 0, 0.85f));  // over the choice, which stays open below
  Image* frame =
      kit::Picture("Frame", root, {0, 0}, {1640, 1010}, ResourcePaths::kPanel面板_墨, Color::FromHex("#1E1A17"), 48);
  GameObject* f = &frame->gameObject();
  kit::Text("Title", f, {0, 440}, {1000, 80}, "成长技能一览", 56, kGold);
  IconButton("Exit退出按钮", f, {720, 430}, 120, ResourcePaths::kIcon关闭);

  // The width is a 1480 row plus 20 of padding on each side. In the height of 840, five rows show
  // whole: 10 + 5 * 150 + 4 * 14 = 816.
  UIRect* viewport = kit::Node("Viewport", f, {0, -40}, {1520, 840});
  viewport->gameObject().AddComponent<RectMask>();
  kit::Paint(&viewport->gameObject(), "", Color::clear);  // drags on the gaps scroll too
  UIRect* content = kit::Node("content背包格子容器", &viewport->gameObject(), {0, 0}, {0, 0});
  // Anchored along the viewport's top edge with the pivot there too: the width follows the
  // viewport, and added height extends downwards, so the first row starts at the top.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  auto* grid = content->gameObject().AddComponent<GridLayout>();
  grid->cellSize = {1480, 150};
  grid->spacing = {0, 14};
  grid->padding = {20, 20, 10, 10};
  auto* scroll = viewport->gameObject().AddComponent<ScrollView>();
  scroll->SetContent(content);

  auto* panel = root->AddComponent<PanelJn玩家天赋技能成长>();
  panel->关闭按钮 = "Exit退出按钮";
  panel->Item预制体 = kRowPath;
  panel->content背包格子容器 = &content->gameObject();
  return root;
}

// The bamboo stage under the choice, the shipped skill table with one skill locked and one
// skill book learned, and the choice opened as a level-up opens it.
void BuildChoiceScene() {
  BuildPanelBackdrop();
  auto& data = GameDateMgr玩家数据管理::GetInstance();
  auto table = JsonMgr::GetInstance().LoadJosnData加载方法_to_info<Jninfo玩家成长技能信息s>(
      "Jninfo玩家成长技能信息", E_Path存档地址类型::JsonDate数据固定地址);
  // Has to come before ShowPanel, so that the choice finds skills to offer. The entries are
  // pointers, so the changes made below through table also reach list_info.
  data.Get_PlayerJninfo玩家成长技能信息().list_info = table.Listinfo;
  // Index 12 needs at least 13 entries; a shorter table is shown unchanged.
  if (table.Listinfo.size() > 12) {
    table.Listinfo[12]->is锁定技能 = true;
    table.Listinfo[12]->Lv_int = 3;
  }
  UIManager::GetInstance().ShowPanel显示<PanelWJ随机成长技能面板>();
}
}  // namespace

void RegisterLevelUpPanels() {
  // Only stores the call: the UI manager is fetched when the hook runs, not while registering.
  GameDateMgr玩家数据管理::Show成长技能面板 = [] {
    UIManager::GetInstance().ShowPanel显示<PanelWJ随机成长技能面板>(nullptr, E_UI显示层::Mid中层);
  };
  // A panel's path has its name twice, as folder and as template; its cell lies in the same
  // folder.
  Resources::RegisterTemplate(kPanels + kChoice + "/" + kChoice, BuildChoicePanel);
  Resources::RegisterTemplate(kCardPath, BuildCard);
  Resources::RegisterTemplate(kPanels + kList + "/" + kList, BuildListPanel);
  Resources::RegisterTemplate(kRowPath, BuildRow);
  SceneManager::Register("levelup-choice", BuildChoiceScene);
}
