#include "app/autoplay/AutoplayPanels.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "data/GameDateMgr.h"
#include "engine/Scene.h"
#include "platform/PanelAdvert.h"
#include "skills/CellSJ.h"
#include "skills/PanelWJ.h"
#include "ui/Guide.h"
#include "ui/UIManager.h"
#include "world/PanelMapSwitch.h"
#include "world/PanelZMB.h"

namespace {
constexpr int kSettleFrames = 10;  // a new panel binds its buttons when it starts
// The death screen asks for a video as it opens; a player reads it for a few seconds, by when
// the video is ready.
constexpr int kDeathScreenSettleFrames = 240;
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

std::vector<std::string> AutoplayPanels::ButtonsFor(const std::string& panelName, AutoplayErrand errand) const {
  // The first tap buys the cheapest card the merit reaches (see Feed); otherwise, or when that
  // changed nothing, close without learning.
  if (panelName == "PanelWJ随机成长技能面板") return {"btn选择", "BtnOne"};
  if (panelName == "PanelDL登录面板") return {"Btn登录按钮"};
  // The first death is revived through the advert (a restart if none comes); later ones start
  // a new character.
  if (panelName == "PanelSW死亡提示面板") {
    if (deathScreens_ <= 1) return {"btn广告", "btn删档", "btn确定"};
    return {"btn删档", "btn确定"};
  }
  if (panelName == "Panel关卡选择面板") {
    if (errand == AutoplayErrand::RaiseLevel) return {"btn2", "btn3"};
    return {"btn3"};
  }
  if (panelName == "Panel地图切换面板") {
    if (errand != AutoplayErrand::SwitchMap) return {"Exit退出按钮"};
    const std::string& here = wl::SceneManager::ActiveSceneName();
    for (int i = 0; i < 3; ++i)
      if (here != Panel地图切换面板::k地图[i]) return {"btn" + std::to_string(i + 1)};
  }
  return {};
}

bool AutoplayPanels::Feed(AutoplayErrand errand) {
  if (finger_.Release()) return true;
  auto& ui = UIManager::GetInstance();
  // The tutorial of a new character: skipped, as a player who knows the game would.
  if (auto* hud = ui.GetPanel得到面板<PanelZMB>())
    if (auto* guide = hud->gameObject().GetComponentInChildren<Guide>())
      if (finger_.Press(FindActive(&guide->gameObject(), "Btn跳过"))) return true;
  // While a video plays it covers everything; wait for it to end.
  if (BaseUI基类* advert = ui.GetPanel得到面板<PanelAdvert激励视频面板>(); advert && advert->gameObject().activeInHierarchy())
    return false;
  std::map<std::string, Seen> stillOpen;
  for (const auto& [key, panelRef] : ui.Panel_Dic) {
    BaseUI基类* panel = panelRef.get();
    if (!panel || !panel->gameObject().activeInHierarchy()) continue;
    const std::string name = PanelName(key);
    const std::vector<std::string> buttons = ButtonsFor(name, errand);
    if (buttons.empty()) continue;
    Seen s = seen_[name];
    if (++s.frames == 1 && name == "PanelSW死亡提示面板") ++deathScreens_;
    const int settle = name == "PanelSW死亡提示面板" ? kDeathScreenSettleFrames : kSettleFrames;
    if (s.frames >= settle && s.frames - s.lastPress >= kRetryFrames && !finger_.pending()) {
      const std::string& button = buttons[std::min<size_t>(s.presses, buttons.size() - 1)];
      s.lastPress = s.frames;
      wl::GameObject* target = button == "btn选择" ? CheapestAffordableCard(panel) : FindActive(&panel->gameObject(), button);
      if (!target && button == "btn选择") target = FindActive(&panel->gameObject(), buttons.back());
      if (finger_.Press(target)) ++s.presses;  // a button not shown yet is tried again next time
    }
    stillOpen[name] = s;
  }
  seen_ = std::move(stillOpen);
  return finger_.pending();
}
