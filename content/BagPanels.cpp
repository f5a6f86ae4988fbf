/*
 * Builds the bag, its cell, the equipment panel and the tooltip as trees of named nodes, and hands
 * the panel scripts the nodes and paths they keep in fields. RegisterBagPanels ties each builder
 * to a resource path, and the panels are then shown by type through UIManager. The cell is shared:
 * the bag gets its path, while the equipment panel instantiates six of them itself. BuildBagScene
 * fills the player's belongings with samples before it opens the bag, so the panels have something
 * to show.
 */
#include "content/BagPanels.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/MapGround.h"
#include "content/PlayerPrefab.h"
#include "content/kit/Palette.h"
#include "content/kit/UiKit.h"
#include "core/MonoMgr.h"
#include "core/ResourcePaths.h"
#include "core/TypeName.h"
#include "data/GameDateMgr.h"
#include "data/JsonMgr.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIRect.h"
#include "items/ItemCell.h"
#include "items/ItemMgr.h"
#include "items/ItemTip.h"
#include "items/ItemToolTip.h"
#include "items/PanelBag.h"
#include "items/PanelWJ.h"
#include "items/ZBmgr.h"
#include "ui/BagCellUI.h"
#include "ui/UIManager.h"

namespace {
using namespace wl;

// The panel names come from TypeName, so renaming a class also moves its template path and root
// node. These strings must stay in this order, since kCellPath is put together from the ones above
// it when the program starts.
const std::string kPanels = "UI_Panel_所有UI面板/";
const std::string kBag = TypeName<PanelBag玩家背包面板>();
const std::string kWJ = TypeName<PanelWJ玩家装备面板>();
const std::string kTip = TypeName<ItemTip背包物品提示面板>();
const std::string kCellPath = kPanels + kBag + "/ItemCell";

using kit::palette::kCinnabar;
using kit::palette::kGold;
using kit::palette::kPaper;
// Mind the swap: in this file kInk is the palette's kPaperText, and the palette's own kInk goes by
// kNight.
const Color kNight = kit::palette::kInk;
const Color kInk = kit::palette::kPaperText;

constexpr Vec2 kCellSize{170, 200};

Button* TextButton(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size, const std::string& caption) {
  return kit::Button(name, parent, centre, size, ResourcePaths::kButton按钮, kCinnabar, 32, {caption, 36, kPaper});
}

Button* CloseButton(const std::string& name, GameObject* parent, Vec2 centre) {
  return kit::IconButton(name, parent, centre, 96, ResourcePaths::kIcon关闭, 58, kCinnabar, kPaper);
}

// A tab is a toggle that looks like a button.
void Tab(const std::string& name, GameObject* parent, Vec2 centre, const std::string& caption) {
  Image* face = kit::Picture(name, parent, centre, {200, 80}, ResourcePaths::kButton按钮_玉, kCinnabar, 32);
  kit::Text("Text", &face->gameObject(), {0, 0}, {200, 80}, caption, 36, kPaper);
  face->gameObject().AddComponent<Toggle>();
}

// The title is 240 narrower than the frame to leave room for a close button in the corner: in the
// 1040 wide bag it ends at x 400, and the button is centred at 450. Callers add their controls to
// the returned frame, so their positions count from its centre.
GameObject* Frame(GameObject* parent, Vec2 centre, Vec2 size, const std::string& title) {
  GameObject* f = &kit::Picture("Frame", parent, centre, size, ResourcePaths::kPanel面板_墨, kNight, 48)->gameObject();
  kit::Text("Title", f, {0, size.y / 2 - 56}, {size.x - 240, 70}, title, 52, kGold);
  return f;
}

// The cell: the quality frame "PZbk" (a button: the comparison), the grade plate "PZicon"
// with the icon, the select button "btn选择" over them, the stars "PZNum", the level or name
// "ItemName" and the hidden replacement arrow.
GameObject* BuildCell() {
  GameObject* root = &kit::Node("ItemCell", nullptr, {0, 0}, kCellSize)->gameObject();
  Image* frame = kit::Picture("PZbk", root, {0, 0}, kCellSize, ResourcePaths::kPanel品质框, kPaper, 24);
  frame->gameObject().AddComponent<Button>();
  // Plate and icon ignore taps, which leaves them to the two buttons of the cell.
  kit::Picture("PZicon", root, {0, 18}, {140, 140}, ResourcePaths::kPanel格子, kPaper, 24)->raycastTarget = false;
  kit::Picture("ItemIcon", root, {0, 18}, {116, 116}, "", Color::clear)->raycastTarget = false;  // empty slot: nothing
  // Clear as well, but it stays a raycast target because it is there for its button. It reaches 75
  // to each side of the centre and the cell 85, so a rim of the frame stays free for the frame's
  // own button.
  kit::Picture("btn选择", root, {0, 18}, {150, 150}, "", Color::clear)->gameObject().AddComponent<Button>();
  // The labels let taps through to the frame.
  kit::Text("PZNum", root, {-36, 74}, {90, 34}, "", 26, kGold, TextAlignment::MiddleLeft)->raycastTarget = false;
  kit::Text("ItemName", root, {0, -78}, {164, 40}, "", 28, kPaper)->raycastTarget = false;
  kit::Picture("Icon替换提示箭头", root, {58, 74}, {36, 36}, "", kCinnabar)->raycastTarget = false;
  root->AddComponent<ItemCell>();
  root->AddComponent<BagCellUI动画>();  // each cell springs up as the bag fills
  return root;
}

GameObject* BuildBag() {
  GameObject* root = &kit::Node(kBag)->gameObject();
  root->GetComponent<UIRect>()->StretchToParent();
  // Sits right of the centre so the equipment panel fits beside it: this frame runs from x -120 to
  // 920, the other from -920 to -160, with 40 between them.
  GameObject* f = Frame(root, {400, 0}, {1040, 1000}, "背包");
  CloseButton("Exit退出按钮", f, {450, 430});

  // Tabs flip on every tap and each tap is one action, so they are not grouped.
  Tab("Tog装备背包", f, {-370, 350}, "装备");
  Tab("Tog物品背包", f, {-150, 350}, "技能书");

  // Five cells of 170 with gaps of 16 take 914 of the 980 width; a sixth would need 1100.
  UIRect* content = kit::ScrollGrid("ScrollView", "content背包格子容器", f, {0, -20}, {980, 660}, kCellSize, {16, 12});

  Button* choose = TextButton("btn自动回收切换", f, {-250, -420}, {400, 96}, "");
  // The panel keeps this label to change its words later, so it is fetched from under the button.
  // That relies on kit::Button naming its caption node "Text".
  auto* label = choose->gameObject().transform().Find("Text")->gameObject().GetComponent<TextGraphic>();
  label->text = "回收品质";
  TextButton("btn一键回收", f, {200, -420}, {300, 96}, "一键回收");
  CloseButton("Exit退出按钮1", f, {400, -420});

  // The grade choice pops up over the grid.
  Image* pick = kit::Picture("一键回收选择标签", f, {-250, -140}, {420, 420}, ResourcePaths::kPanel面板, kPaper, 48);
  auto* group = pick->gameObject().AddComponent<ToggleGroup>();
  // Lets the chosen grade be switched off again, so having none chosen is allowed.
  group->allowSwitchOff = true;
  // The rows come from the panel's own option table, so toggle names and labels can't drift from
  // it. They step down by 75 from y 150: the fifth lands at -150, while a sixth would be at -225,
  // past the picture's edge at -210.
  for (size_t i = 0; i < std::size(PanelBag玩家背包面板::k回收选项); ++i) {
    const auto& option = PanelBag玩家背包面板::k回收选项[i];
    kit::Toggle(option.toggle, &pick->gameObject(), {-140, 150 - 75.0f * static_cast<float>(i)}, option.label, 32, kInk,
                group);
  }

  auto* panel = root->AddComponent<PanelBag玩家背包面板>();
  // The cell goes in as a path, not as a node; the fields below take nodes of this tree.
  panel->Item预制体 = kCellPath;
  panel->content背包格子容器 = &content->gameObject();
  panel->一键回收选择标签 = &pick->gameObject();
  panel->Text自动回收切换 = label;
  return root;
}

GameObject* BuildEquipment() {
  GameObject* root = &kit::Node(kWJ)->gameObject();
  GameObject* f = Frame(root, {-540, 0}, {760, 1000}, "装备");
  CloseButton("Exit退出按钮", f, {310, 430});
  TextButton("Exit退出按钮1", f, {0, -420}, {300, 96}, "返回");

  auto* panel = root->AddComponent<PanelWJ玩家装备面板>();
  panel->Cell容器 = f;
  const char* slots[] = {"武器", "头盔", "衣服", "项链", "腰带", "靴子"};
  for (int i = 0; i < 6; ++i) {
    // Slots 0 to 2 fill the left column and 3 to 5 the right, from the top down: slot 4 gets x 235
    // and y 230 - 240 = -10.
    const Vec2 at{i < 3 ? -235.0f : 235.0f, 230 - 240.0f * static_cast<float>(i % 3)};
    kit::Text("Slot" + std::to_string(i), f, at + Vec2{0, 118}, {200, 36}, slots[i], 28, kGold.WithAlpha(0.8f));
    GameObject* cell = Resources::Instantiate(kCellPath);
    // Passing false keeps the cell's local placement instead of its world one; its position in the
    // frame is set right after.
    cell->transform().SetParent(&f->transform(), false);
    cell->GetComponent<UIRect>()->SetAnchoredPosition(at);
    auto* c = cell->GetComponent<ItemCell>();
    // The slot number is added to the weapon's index, so the captions in `slots`, the cell types
    // and the worn items must all keep the same order, weapon first.
    c->E_BagCell类型 = static_cast<E_BagCell类型>(ZBmgr装备管理器::k武器穿戴索引 + i);
    panel->listCell.emplace_back(c);
  }
  kit::Picture("Figure", f, {0, 30}, {240, 520}, ResourcePaths::kPanel提示底, kPaper.WithAlpha(0.08f), 32)->raycastTarget =
      false;
  // These start empty, as the values depend on what the player wears. They share the middle column
  // with the faint figure, from y 170 down to -100.
  const char* stats[] = {"攻击Text", "气血Text", "防御Text", "魔抗Text"};
  for (int i = 0; i < 4; ++i)
    kit::Text(stats[i], f, {0, 170 - 90.0f * static_cast<float>(i)}, {240, 60}, "", 36, kPaper);
  return root;
}

// One half of the tooltip; the comparison half's controls carry `suffix`.
GameObject* TipHalf(const std::string& name, GameObject* parent, Vec2 centre, const std::string& suffix) {
  // Both halves use the same control names, so the suffix is what tells them apart within one
  // panel: "ItemName" here, "ItemName_1" in the comparison.
  GameObject* half = &kit::Picture(name, parent, centre, {520, 520}, ResourcePaths::kPanel面板, kPaper, 48)->gameObject();
  kit::Picture("Item图像Bk" + suffix, half, {-160, 150}, {150, 150}, ResourcePaths::kPanel品质框, kPaper, 24)
      ->raycastTarget = false;
  kit::Picture("ItemIcon" + suffix, half, {-160, 150}, {120, 120}, "", kGold)->raycastTarget = false;
  kit::Picture("PZicon" + suffix, half, {-215, 205}, {36, 36}, "", kGold)->raycastTarget = false;
  kit::Text("PZText" + suffix, half, {-160, 55}, {150, 40}, "", 30, kCinnabar);
  kit::Text("ItemName" + suffix, half, {90, 150}, {310, 130}, "", 30, kInk, TextAlignment::UpperLeft);
  kit::Text("Item类型" + suffix, half, {90, 60}, {310, 40}, "", 28, kCinnabar, TextAlignment::MiddleLeft);
  kit::Text<RichLabel>("ItemTips" + suffix, half, {0, -110}, {460, 240}, "", 30, kInk, TextAlignment::UpperLeft);
  return half;
}

GameObject* BuildTip() {
  // The panel fills its layer; the tooltip itself is the "Tip" node that follows the pointer.
  GameObject* root = &kit::Node(kTip)->gameObject();
  // Two halves of 520 centred at -270 and 270 fill the 1060 width exactly, with 20 between them.
  GameObject* box = &kit::Node("Tip", root, {0, 0}, {1060, 520})->gameObject();
  GameObject* main = TipHalf("装备面板", box, {-270, 0}, "");
  auto* compare = TipHalf("装备对比面板", box, {270, 0}, "_1");
  kit::Text("Text当前穿戴", compare, {150, -215}, {200, 40}, "已穿戴", 30, kCinnabar);
  CloseButton("Exit退出按钮", main, {215, 215});
  TextButton("btn1", main, {80, -215}, {220, 80}, "穿戴");
  kit::IconButton("btn装备加锁", main, {-170, -215}, 80, ResourcePaths::kIcon锁, 48, kInk, kPaper);

  auto* tip = root->AddComponent<ItemTip背包物品提示面板>();
  tip->装备对比面板 = compare;
  tip->装备面板 = main->GetComponent<UIRect>();
  // The component sits on the box rather than on a half, so moving it carries both along.
  tip->ItemToolTip = box->AddComponent<ItemToolTip>();
  return root;
}
// A piece of the given kind, level and growth, graded and named as generation grades it.
std::shared_ptr<ZB装备信息info> Sample(bool weapon, int level, float growth) {
  auto& items = ItemMgr::GetInstance();
  auto item = items.Add生成装备信息forLv(level, weapon ? 1 : 0);
  // The grade follows from the growth value and then picks the words of the name, so growth, grade
  // and name agree.
  const int q = items.Getitem品质Int(growth);
  item->CZ成长加成 = growth;
  item->PZ_str = items.PzStr[static_cast<size_t>(q)];
  // The last word changes every ten levels: level 40 takes entry 4, and from level 150 on entry 14
  // is kept.
  item->name_str = items.PzStr[static_cast<size_t>(q)] + items.LXname[static_cast<size_t>(q)] +
                   items.NameStr[static_cast<size_t>(std::min(level / 10, 14))];
  return item;
}

// Once the bag and the equipment panel are up, the comparison tooltip of the first armour piece
// of the bag, as a tap on its quality frame opens it.
Routine OpenTipLater() {
  co_await NextFrame{};
  co_await NextFrame{};
  const auto& bag = GameDateMgr玩家数据管理::GetInstance().Get_Playerinfo玩家拥有的物品信息().list_BagZBinfo背包装备信息;
  auto armour = std::find_if(bag.begin(), bag.end(), [](const auto& i) { return i->E_穿戴索引 != 1001; });
  auto* zb = ZBmgr装备管理器::GetInstance();
  // Without armour in the bag or without the equipment manager there is nothing to compare, so no
  // tooltip opens. The check also guards the `*armour` below.
  if (armour == bag.end() || !zb) co_return;
  // The item is captured by value because the callback may run after this coroutine has ended and
  // its locals are gone.
  UIManager::GetInstance().ShowPanel显示<ItemTip背包物品提示面板>([item = *armour, zb](ItemTip背包物品提示面板* tip) {
    tip->ItemToolTip->pos重新更新位置({1500, 700});
    tip->Init初始化数据(item, zb->Get当前穿带武器信息判断玩家是否装了同类型(item->E_穿戴索引), E_BagCell类型::BagCellZB装备格子);
  });
}

// Which variant of the scene to build. Equipment and Tip fill the bag alike; Books also switches
// the tab, and Empty skips the samples.
enum class Look { Equipment, Books, Empty, Tip };

// The bamboo stage with the hero, a bag and a worn set of several grades, the bag opened the way
// the HUD's bag button opens it.
void BuildBagScene(Look look) {
  BuildPanelBackdrop();
  auto& data = GameDateMgr玩家数据管理::GetInstance();
  auto& owned = data.Get_Playerinfo玩家拥有的物品信息();
  // Clears bag, worn set and books together, so nothing from an earlier scene or save shows up
  // among the samples.
  owned = {};
  // Created before the panels open, since OpenTipLater gives up if it finds no instance.
  GameObject::Create(TypeName<ZBmgr装备管理器>())->AddComponent<ZBmgr装备管理器>();
  Resources::Instantiate(kPlayer预制体);
  if (look != Look::Empty) {
    const float grades[] = {0.55f, 0.7f, 1.0f, 1.2f, 1.4f, 1.6f, 1.75f};
    // Every third piece is a weapon, levels run from 10 to 85 and the seven growth values repeat:
    // piece 8 is armour of level 34 with growth 0.7.
    for (int i = 0; i < 26; ++i) owned.list_BagZBinfo背包装备信息.push_back(Sample(i % 3 == 0, 10 + 3 * i, grades[i % 7]));
    const float worn[] = {1.6f, 1.4f, 1.2f, 1.0f, 0.7f, 1.75f};
    for (int slot = 0; slot < 6; ++slot) {
      // The kind of armour can't be asked for, only armour as such, so pieces are drawn again
      // until one belongs to this slot. The generator must therefore be able to yield each of the
      // six slots, or the loop won't end.
      auto item = Sample(slot == 0, 40, worn[slot]);
      while (item->E_穿戴索引 != ZBmgr装备管理器::k武器穿戴索引 + slot) item = Sample(slot == 0, 40, worn[slot]);
      owned.listWJZBinfo玩家穿戴的装备.push_back(item);
    }
    auto table = JsonMgr::GetInstance().LoadJosnData加载方法_to_info<Jninfo玩家成长技能信息s>(
        "Jninfo玩家成长技能信息", E_Path存档地址类型::JsonDate数据固定地址);
    for (const auto& skill : table.Listinfo)
      if (skill->Lx技能类型_str == "1002" && owned.List_Jn背包技能书信息.size() < 12) {
        // The level is taken from the count before the push, so the books run 1, 2, 3, 4, 1 and so
        // on, up to twelve of them.
        skill->Lv_int = 1 + static_cast<int>(owned.List_Jn背包技能书信息.size() % 4);
        owned.List_Jn背包技能书信息.push_back(skill);
      }
  }
  // `look` is captured by value since the panel may arrive after this function has returned.
  UIManager::GetInstance().ShowPanel显示<PanelBag玩家背包面板>([look](PanelBag玩家背包面板* bag) {
    if (look == Look::Books)
      if (auto* tab = bag->GetControlUIZJ组件<Toggle>("Tog物品背包")) tab->SetIsOn(true);
  });
  // There is no component here to run the coroutine, so MonoMgr does.
  if (look == Look::Tip) MonoMgr::GetInstance().StartCoroutine开启协程(OpenTipLater());
}
}  // namespace

void RegisterBagPanels() {
  SceneManager::Register("bag", [] { BuildBagScene(Look::Equipment); });
  SceneManager::Register("bag-books", [] { BuildBagScene(Look::Books); });
  SceneManager::Register("bag-empty", [] { BuildBagScene(Look::Empty); });
  SceneManager::Register("bag-tip", [] { BuildBagScene(Look::Tip); });
  // The cell must be registered before an equipment panel is built, because BuildEquipment
  // instantiates it by this path.
  Resources::RegisterTemplate(kCellPath, BuildCell);
  // A panel's path holds its name twice, once as folder and once as template.
  Resources::RegisterTemplate(kPanels + kBag + "/" + kBag, BuildBag);
  Resources::RegisterTemplate(kPanels + kWJ + "/" + kWJ, BuildEquipment);
  Resources::RegisterTemplate(kPanels + kTip + "/" + kTip, BuildTip);
}
