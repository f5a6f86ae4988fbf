/*
 * Builds the battle toolbar, the drag image and the skill tooltip as templates, and a scene that
 * shows them at work. The scene fills the player data first, then creates the skill manager, the
 * player and the toolbar, and leaves a coroutine to fire an attack and open the tooltip. The
 * toolbar and its slots are laid out from the two slot constants below, so a change there moves
 * the whole row.
 */
#include "content/ToolbarPrefab.h"

#include "content/MapGround.h"
#include "content/PlayerPrefab.h"
#include "content/kit/Palette.h"
#include "content/kit/UiKit.h"
#include "combat/SkillTrigger.h"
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
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "items/ItemToolTip.h"
#include "skills/BagCellDragManger.h"
#include "skills/CellDrag.h"
#include "skills/GJManger.h"
#include "skills/ItemTip.h"
#include "skills/Jnmgr.h"
#include "skills/SkillManager.h"
#include "skills/UICdTimer.h"
#include "ui/UIManager.h"

namespace {
using namespace wl;
using namespace kit::palette;

constexpr float kSlot = 116;
constexpr float kSlotGap = 14;
const std::string kTip = TypeName<ItemTip背包物品技能书提示面板>();

// A slot: the frame "btn选择" that takes the pointer, the rune of its state, the book's icon and
// over it the cooldown, a dark sweep that runs down.
GameObject* BuildSlot(GameObject* row, Vec2 at) {
  GameObject* slot = &kit::Node("CellDrag拖动格子", row, at, {kSlot, kSlot})->gameObject();
  kit::Picture("btn选择", slot, {0, 0}, {kSlot, kSlot}, ResourcePaths::kPanel格子, kPaper, 24);
  Image* rune = kit::Picture("FwIcon", slot, {0, 0}, {kSlot * 0.62f, kSlot * 0.62f}, "", kGold.WithAlpha(0.5f));
  rune->raycastTarget = false;
  // With no art named, Picture has set the gold fallback; white replaces it, so a sprite set later
  // keeps its own colours, only fainter.
  rune->color = Color::white.WithAlpha(0.45f);
  kit::Picture("ItemIcon", slot, {0, 0}, {kSlot * 0.8f, kSlot * 0.8f}, "", kGold)->raycastTarget = false;
  Image* cd = kit::Picture("CdImage", slot, {0, 0}, {kSlot * 0.8f, kSlot * 0.8f}, "", Color(0, 0, 0, 0.6f));
  cd->raycastTarget = false;
  cd->color = Color(0, 0, 0, 0.62f);
  cd->type = Image::Type::Filled;
  cd->fillMethod = Image::FillMethod::Radial360;
  auto* cell = slot->AddComponent<CellDrag拖动格子>();
  // The timer sits on the sweep image itself, which is switched off next. The cell keeps this
  // pointer, so it can still reach the timer while that object is inactive.
  cell->CdTimer = cd->gameObject().AddComponent<UICdTimer冷却控制器>();
  cd->gameObject().SetActive(false);
  return slot;
}

GameObject* BuildToolbar() {
  GameObject* root = &kit::Node("GJManger工具栏管理器")->gameObject();
  root->AddComponent<Canvas>()->sortOrder = -1;  // under every panel
  // Eight slots and the seven gaps between them: 8 * 116 + 7 * 14 = 1026.
  const float width = 8 * kSlot + 7 * kSlotGap;
  UIRect* row = kit::Node("Cells", root, {0, 0}, {width, kSlot});
  row->SetAnchors({0.5f, 0}, {0.5f, 0});
  // The row is now anchored to the middle of the bottom edge, so its centre is set again from
  // there: 116 / 2 + 18 = 76 up, which leaves 18 units under the slots.
  row->SetAnchoredPosition({0, kSlot / 2 + 18});
  for (int i = 0; i < 8; ++i)
    BuildSlot(&row->gameObject(), {-width / 2 + kSlot / 2 + static_cast<float>(i) * (kSlot + kSlotGap), 0});
  // Added after the loop, so the eight slots already exist under the root when the managers
  // arrive. Slot centres run from -455 to 455 in steps of 130.
  root->AddComponent<GJManger工具栏管理器>();
  root->AddComponent<BagCellDragManger背包格子拖动管理器>();
  return root;
}

// Has no parent here, so whoever instantiates it must place it. It ignores the pointer, so the
// slot beneath it can still be hit during a drag.
GameObject* BuildDragImage() {
  Image* image = kit::Picture("DragImage拖动图片", nullptr, {0, 0}, {kSlot * 0.6f, kSlot * 0.6f}, "", kGold);
  image->raycastTarget = false;
  return &image->gameObject();
}

// The panel script goes on the root and the ItemToolTip on the visible box; the link between them
// is set at the end. Texts and icon start empty, to be filled when a skill is shown.
GameObject* BuildSkillTip() {
  GameObject* root = &kit::Node(kTip)->gameObject();
  Image* box = kit::Picture("Tip", root, {0, 0}, {560, 440}, ResourcePaths::kPanel面板, kPaper, 48);
  GameObject* b = &box->gameObject();
  kit::Picture("IconBack", b, {-170, 120}, {140, 140}, ResourcePaths::kPanel格子, kPaper, 24)->raycastTarget = false;
  kit::Picture("ItemIcon", b, {-170, 120}, {112, 112}, "", kGold)->raycastTarget = false;
  kit::Text("ItemName", b, {80, 140}, {320, 60}, "", 40, kInk, TextAlignment::MiddleLeft);
  kit::Text("ItemTips", b, {0, -60}, {500, 190}, "", 28, kInk, TextAlignment::UpperLeft);
  Image* act = kit::Picture("btn1", b, {120, -175}, {220, 80}, ResourcePaths::kButton按钮, kCinnabar, 32);
  kit::Text("btn1Text", &act->gameObject(), {0, 0}, {220, 80}, "", 36, kPaper)->raycastTarget = false;
  act->gameObject().AddComponent<Button>();
  // Tucked into the top right corner: 235 + 42 = 277 stays inside the box's half width of 280.
  kit::IconButton("Exit退出按钮", b, {235, 175}, 84, ResourcePaths::kIcon关闭, 50, kCinnabar, kPaper);
  auto* tip = root->AddComponent<ItemTip背包物品技能书提示面板>();
  tip->ItemToolTip = b->AddComponent<ItemToolTip>();
  return root;
}

// A moment after start: an attack fires the attack slots, and the first slot's tooltip opens.
Routine FireAndOpenTip() {
  co_await NextFrame{};
  co_await NextFrame{};
  GameObject* player = GameObject::FindWithTag("Player");
  SkillTrigger技能触发::Get触发技能(player, E_技能触发状态::玩家攻击触发);
  co_await NextFrame{};
  auto* bar = GJManger工具栏管理器::GetInstance();
  // Index 1 is read below, so the list needs at least two entries and a cell at that place;
  // otherwise the routine ends without a tooltip.
  if (!bar || bar->list技能显示格子.size() < 2 || !bar->list技能显示格子[1]) co_return;
  auto skill = bar->list技能显示格子[1]->Skill();
  // The skill is captured by value, so the callback does not depend on this coroutine still being
  // alive when the panel is ready.
  UIManager::GetInstance().ShowPanel显示<ItemTip背包物品技能书提示面板>([skill](ItemTip背包物品技能书提示面板* tip) {
    tip->ItemToolTip->pos重新更新位置({900, 200});
    tip->Init初始化数据(skill, E_BagCell类型::BagCell工具箱格子);
  });
}

// The bamboo stage, the hero with six skill books in use (two cooling down), and a skill
// tooltip open over the toolbar.
void BuildToolbarScene() {
  BuildPanelBackdrop();
  UIManager::GetInstance().Get_UI_layerFather(E_UI显示层::Top高层);
  auto& data = GameDateMgr玩家数据管理::GetInstance();
  auto table = JsonMgr::GetInstance().LoadJosnData加载方法_to_info<Jninfo玩家成长技能信息s>(
      "Jninfo玩家成长技能信息", E_Path存档地址类型::JsonDate数据固定地址);
  data.Get_PlayerJninfo玩家成长技能信息().list_info = table.Listinfo;
  auto& owned = data.Get_Playerinfo玩家拥有的物品信息();
  // Starts from an empty inventory, so the loop's limit of six counts only the books added here.
  owned = {};
  for (const auto& skill : table.Listinfo)
    if (skill->Lx技能类型_str == "1002" && owned.list_Jn使用的技能信息.size() < 6) {
      skill->Lv_int = 1;
      skill->is已经使用 = true;
      skill->int触发位置编码 = -1;
      // Both lists receive the same skill pointer, which the table list set above holds as well,
      // so a change made through one is seen through the others.
      owned.List_Jn背包技能书信息.push_back(skill);
      owned.list_Jn使用的技能信息.push_back(skill);
    }
  // The inventory must be complete by now: the manager, the player and the toolbar are created on
  // top of it.
  GameObject::Create(TypeName<Jnmgr玩家技能管理器>())->AddComponent<Jnmgr玩家技能管理器>();
  Resources::Instantiate(kPlayer预制体);
  Resources::Instantiate(kToolbar预制体);
  MonoMgr::GetInstance().StartCoroutine开启协程(FireAndOpenTip());
}
}  // namespace

void RegisterToolbar() {
  Resources::RegisterTemplate(kToolbar预制体, BuildToolbar);
  Resources::RegisterTemplate(BagCellDragManger背包格子拖动管理器::kPathDragImage, BuildDragImage);
  // The panel's type name serves as both folder and file name, and BuildSkillTip gives it to the
  // root as well.
  Resources::RegisterTemplate("UI_Panel_所有UI面板/" + kTip + "/" + kTip, BuildSkillTip);
  SceneManager::Register("toolbar", BuildToolbarScene);
}
