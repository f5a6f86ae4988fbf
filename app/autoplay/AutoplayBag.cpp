/*
 * Works through the open bag one tap at a time: better equipment, then recycling, then skill
 * books, then the exit. Feed drives it once per frame: it lifts a held touch, watches the item and
 * book counts while the bag is closed, and otherwise waits for wait_ to run down before calling
 * NextTap. NextTap first lets Settle count what the previous tap changed, then presses a control
 * or moves step_ on. The snapshots taken before a wear or recycle tap must therefore survive until
 * the next NextTap.
 */
#include "app/autoplay/AutoplayBag.h"

#include <algorithm>

#include "data/GameDateMgr.h"
#include "engine/Time.h"
#include "engine/ui/UIRect.h"
#include "items/ItemCell.h"
#include "items/PanelBag.h"
#include "items/ZBmgr.h"
#include "ui/UIManager.h"

namespace {
constexpr int kSettleFrames = 12;
// A press on frame N is lifted on N+1 without counting down, so with 8 the next turn comes on
// frame N+9.
constexpr int kTapGap = 8;

Playerinfo玩家拥有的物品信息& Owned() { return GameDateMgr玩家数据管理::GetInstance().Get_Playerinfo玩家拥有的物品信息(); }

size_t UnusedBooks() {
  const auto& books = Owned().List_Jn背包技能书信息;
  return static_cast<size_t>(std::count_if(books.begin(), books.end(), [](const auto& b) { return b && !b->is已经使用; }));
}

// The slot's main attribute, which decides what "better" means.
float MainAttribute(const ZB装备信息info& item) {
  switch (item.E_穿戴索引) {
    case 1001: return item.GJ_攻击;
    case 1002: return item.MK_魔抗;
    case 1003: return item.FY_防御;
    case 1004: return item.LL_灵力;
    case 1005: return item.HP_;
    default: return item.SB闪避;
  }
}

// A cell the player could tap: shown and inside the grid's visible part.
bool Tappable(const ItemCell& cell, const PanelBag玩家背包面板& bag) {
  if (!cell.gameObject().activeInHierarchy() || !cell.btn选择 || !bag.content背包格子容器) return false;
  auto* viewport = bag.content背包格子容器->transform().parent();
  auto* view = viewport ? viewport->gameObject().GetComponent<wl::UIRect>() : nullptr;
  // The centre alone decides, so a cell cut by the viewport's edge still counts while its middle
  // is inside.
  const wl::Rect r = cell.GetComponent<wl::UIRect>()->screenRect();
  return view && view->ContainsScreenPoint({r.x + r.w / 2, r.y + r.h / 2});
}
}  // namespace

int AutoplayBag::BooksInUse() { return static_cast<int>(Owned().list_Jn使用的技能信息.size()); }

void AutoplayBag::Tap(wl::GameObject* control) {
  if (finger_.Press(control)) wait_ = kTapGap;
}

// Takes the first improvement in list order, not the best one. With 50 worn and 60 and 70 in the
// bag, 60 is tapped first, and a later turn compares 70 with whatever is worn by then. An equal
// piece is passed over.
wl::GameObject* AutoplayBag::BetterPieceCell(const PanelBag玩家背包面板& bag) {
  auto* zb = ZBmgr装备管理器::GetInstance();
  if (!zb) return nullptr;
  for (const auto& ref : bag.Listcell) {
    auto* cell = ref ? ref->GetComponent<ItemCell>() : nullptr;
    if (!cell || !cell->Addinfo.ZB装备信息info || !Tappable(*cell, bag)) continue;
    const auto& item = *cell->Addinfo.ZB装备信息info;
    auto worn = zb->Get当前穿带武器信息判断玩家是否装了同类型(item.E_穿戴索引);
    if (!worn || MainAttribute(item) > MainAttribute(*worn)) return cell->btn选择.get();
  }
  return nullptr;
}

wl::GameObject* AutoplayBag::UsableBookCell(const PanelBag玩家背包面板& bag) {
  if (BooksInUse() >= ItemCell::k最多使用技能) return nullptr;
  for (const auto& ref : bag.Listcell) {
    auto* cell = ref ? ref->GetComponent<ItemCell>() : nullptr;
    if (cell && cell->Addinfo.Jninfo玩家成长技能信息 && Tappable(*cell, bag)) return cell->btn选择.get();
  }
  return nullptr;
}

bool AutoplayBag::Feed() {
  // The lift takes the whole turn: wait_ stands still and no new press can follow on the same
  // frame.
  if (finger_.Release()) return true;
  if (wl::Time::timeScale() == 0) return false;  // a panel that stops play comes first
  auto& ui = UIManager::GetInstance();
  auto* bag = ui.GetPanel得到面板<PanelBag玩家背包面板>();
  const bool open = bag && bag->gameObject().activeInHierarchy();
  if (step_ == Step::Closed) {
    const size_t items = Owned().list_BagZBinfo背包装备信息.size(), books = UnusedBooks();
    const bool dropped = items > bagSeen_, bought = books > booksSeen_ && BooksInUse() < ItemCell::k最多使用技能;
    // Both counts are stored before the test, so one rise opens the bag once. A book gained while
    // no skill slot is free is recorded here too and does not open the bag later.
    bagSeen_ = items;
    booksSeen_ = books;
    if (!dropped && !bought) return false;
    ui.ShowPanel显示<PanelBag玩家背包面板>();  // what the HUD's bag button does
    step_ = Step::Opening;
    wait_ = kSettleFrames;
    return false;
  }
  if (!open) {
    // When the panel fails to appear, wait_ falls from 12 to -121 in 133 frames, and then the
    // watch on the counts starts again.
    if (step_ == Step::Closing || wait_ < -120) step_ = Step::Closed;  // closed, or it never came
    --wait_;
    return false;
  }
  if (--wait_ > 0) return false;
  // NextTap also returns true when its control was not found; pending() narrows that to a touch
  // that really went down.
  return NextTap(*bag) && finger_.pending();
}

// What the last tap did, seen once the panel has acted on it.
void AutoplayBag::Settle() {
  auto& owned = Owned();
  // The lists hold pointers, so a swapped piece shows as a difference, while a changed attribute
  // on the same piece does not.
  if (wearPending_ && owned.listWJZBinfo玩家穿戴的装备 != wornBefore_) ++itemsWorn;
  wearPending_ = false;
  if (!recyclePending_) return;
  recyclePending_ = false;
  // Whatever is still in the bag was not recycled; the ids left over are counted. With 25 noted
  // and 22 still there, 3 count.
  for (const auto& item : owned.list_BagZBinfo背包装备信息) beforeRecycle_.erase(item->id_str);
  for (const auto& [id, level] : beforeRecycle_) {
    ++itemsRecycled;
    recycleExperience += PanelBag玩家背包面板::Get物品出售价格(static_cast<float>(level));
  }
  beforeRecycle_.clear();
}

void AutoplayBag::TapControl(const PanelBag玩家背包面板& bag, const char* name) {
  auto* control = bag.GetControlUIZJ组件<wl::Component>(name);
  Tap(control ? &control->gameObject() : nullptr);
}

// One tap of the current step, or the move to the next step.
bool AutoplayBag::NextTap(PanelBag玩家背包面板& bag) {
  Settle();
  auto& owned = Owned();
  switch (step_) {
    case Step::Opening:
      step_ = Step::Equipment;
      return false;
    case Step::Equipment:
      if (wl::GameObject* cell = BetterPieceCell(bag)) {
        wornBefore_ = owned.listWJZBinfo玩家穿戴的装备;
        wearPending_ = true;
        Tap(cell);
        return true;
      }
      // 21 items lead to recycling, 20 go straight to the books.
      step_ = owned.list_BagZBinfo背包装备信息.size() > k回收门槛 ? Step::Recycle : Step::Books;
      recycleTaps_ = recycleSet_ ? 2 : 0;  // the grade stays chosen in the save
      return false;
    case Step::Recycle: {
      // Open the grade choice, take "蓝色及以下", then recycle.
      static constexpr const char* kOrder[] = {"btn自动回收切换", "Tog2", "btn一键回收"};
      if (recycleTaps_ >= 3) {
        recycleSet_ = true;
        step_ = Step::Books;
        return false;
      }
      if (recycleTaps_ == 2) {
        // Noted before the press, since the ids and levels of recycled items can't be read from
        // the bag afterwards.
        for (const auto& item : owned.list_BagZBinfo背包装备信息) beforeRecycle_[item->id_str] = item->lv装备等级_int;
        recyclePending_ = true;
      }
      TapControl(bag, kOrder[recycleTaps_++]);
      return true;
    }
    case Step::Books:
      if (wl::GameObject* cell = UsableBookCell(bag)) {
        Tap(cell);
        return true;
      }
      // The tab is switched at most once per visit: if no book cell can be tapped after that, the
      // step falls through to the exit instead of tapping the tab again.
      if (!showingBooks_ && UnusedBooks() > 0 && BooksInUse() < ItemCell::k最多使用技能) {
        showingBooks_ = true;
        TapControl(bag, "Tog物品背包");
        return true;
      }
      showingBooks_ = false;
      step_ = Step::Closing;
      TapControl(bag, "Exit退出按钮");
      return true;
    default: return false;
  }
}
