#include "app/autoplay/AutoplayPanels.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "data/GameDateMgr.h"
#include "skills/CellSJ.h"
#include "skills/PanelWJ.h"
#include "ui/UIManager.h"

namespace {
constexpr int kSettleFrames = 10;  // a new panel binds its buttons when it starts
constexpr int kRetryFrames = 30;   // a tap that changed nothing is followed by the next button

wl::GameObject* FindActive(wl::GameObject* root, const std::string& name) {
  if (!root->activeInHierarchy()) return nullptr;
  if (root->name() == name) return root;
  for (const auto& child : root->children())
    if (!child->IsDestroyed())
      if (wl::GameObject* hit = FindActive(child.get(), name)) return hit;
  return nullptr;
}

std::string PanelName(const std::string& key) { return key.substr(key.rfind('/') + 1); }

// The level-up choice: the buy button of the cheapest card the merit reaches, else none.
wl::GameObject* CheapestAffordableCard(BaseUI基类* panel) {
  auto* choice = dynamic_cast<PanelWJ随机成长技能面板*>(panel);
  if (!choice) return nullptr;
  const Playerinfo& p = GameDateMgr玩家数据管理::GetInstance().Playerinfo();
  const float merit = p.gx杀敌功勋点0 + p.gx杀敌功勋点1;
  wl::GameObject* best = nullptr;
  float bestPrice = 0;
  for (const auto& cardRef : choice->ListCell) {
    wl::GameObject* card = cardRef.get();
    auto* cell = card ? card->GetComponent<Cell随机成长技能>() : nullptr;
    if (!cell || !cell->Addinfo || !card->activeInHierarchy()) continue;
    const float price = Cell随机成长技能::Get技能价格(cell->Addinfo->Lv_int);
    if (price <= merit && (!best || price < bestPrice)) {
      best = FindActive(card, "btn选择");
      bestPrice = price;
    }
  }
  return best;
}
}  // namespace

const std::vector<std::string>* AutoplayPanels::ButtonsFor(const std::string& panelName) {
  static const std::map<std::string, std::vector<std::string>> kButtons = {
      {"PanelDL登录面板", {"Btn登录按钮"}},
      // The first tap buys the cheapest card the merit reaches (see Feed); otherwise, or when
      // that changed nothing, close without learning.
      {"PanelWJ随机成长技能面板", {"btn选择", "BtnOne"}},
      // Revive through the advert; if none comes, restart with a new character.
      {"PanelSW死亡提示面板", {"btn广告", "btn删档", "btn确定"}},
      {"Panel关卡选择面板", {"btn3"}},
      {"Panel地图切换面板", {"Exit退出按钮"}},
  };
  auto it = kButtons.find(panelName);
  return it == kButtons.end() ? nullptr : &it->second;
}

bool AutoplayPanels::Feed() {
  if (mouse_.Release()) return true;
  auto& ui = UIManager::GetInstance();
  std::map<std::string, Seen> stillOpen;
  for (const auto& [key, panelRef] : ui.Panel_Dic) {
    BaseUI基类* panel = panelRef.get();
    if (!panel || !panel->gameObject().activeInHierarchy()) continue;
    const std::string name = PanelName(key);
    const auto* buttons = ButtonsFor(name);
    if (!buttons) continue;
    Seen s = seen_[name];
    ++s.frames;
    if (s.frames >= kSettleFrames && s.frames - s.lastPress >= kRetryFrames && !mouse_.pending()) {
      const std::string& button = (*buttons)[std::min<size_t>(s.presses, buttons->size() - 1)];
      ++s.presses;
      s.lastPress = s.frames;
      wl::GameObject* target = button == "btn选择" ? CheapestAffordableCard(panel) : FindActive(&panel->gameObject(), button);
      if (!target && button == "btn选择") target = FindActive(&panel->gameObject(), (*buttons).back());
      mouse_.Press(target);
    }
    stillOpen[name] = s;
  }
  seen_ = std::move(stillOpen);
  return mouse_.pending();
}
