#pragma once
// The bag, the equipment panel and their tooltip on a fresh save, the equipping manager in the
// scene, and taps fed the way the window feeds them, at the centre of the control tapped.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/TipsMgr.h"
#include "combat/TipsOneKey.h"
#include "content/BagPanels.h"
#include "core/EventCenter.h"
#include "core/ResourcePaths.h"
#include "data/GameDateMgr.h"
#include "engine/GameObject.h"
#include "engine/ui/UIRect.h"
#include "items/ItemCell.h"
#include "items/PanelBag.h"
#include "items/ZBmgr.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/skills/SkillFixture.h"
#include "ui/UIManager.h"

namespace items_test {

using Item = std::shared_ptr<ZB装备信息info>;
using Book = std::shared_ptr<Jninfo玩家成长技能信息>;

inline Item MakeItem(int slot, float growth, int level = 10, float gj = 0, int kind = 1001) {
  auto item = std::make_shared<ZB装备信息info>();
  static int next = 0;
  item->id_str = "item" + std::to_string(++next);
  item->E_穿戴索引 = slot;
  item->type物品类型_int = kind;
  item->type物品类型_str = slot == 1001 ? "剑" : "头盔";
  item->sprite_str = ResourcePaths::EquipmentIcon(slot == 1001 ? ResourcePaths::kWeaponIcons : ResourcePaths::kArmourIcons,
                                                  item->type物品类型_str, 1);
  item->CZ成长加成 = growth;
  item->lv装备等级_int = level;
  item->GJ_攻击 = gj;
  return item;
}

// A skill book as the toolbar tests make it, with a picture for its cell.
inline Book MakeBook(const std::string& id) {
  Book book = skills_test::Book(id);
  book->sprite_str = ResourcePaths::TriggerRune("玩家攻击触发");
  return book;
}

class BagFixture : public platform_test::PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    RegisterBagPanels();
    FreshSave();
  }
  // A fresh save with the equipping manager, for each case of a table after RestartScene().
  void FreshSave() {
    data().Playerinfo() = Playerinfo{};
    data().Get_Playerinfo玩家拥有的物品信息() = Playerinfo玩家拥有的物品信息{};
    wl::GameObject::Create("ZBmgr")->AddComponent<ZBmgr装备管理器>();
    *experience总_ = 0;
    EventCenter事件监听::GetInstance().AddEventListener<float>(EventName::ChangeJYZ, experience_);
  }
  void TearDown() override {
    EventCenter事件监听::GetInstance().RemoveEventListener<float>(EventName::ChangeJYZ, experience_);
    PlatformFixture::TearDown();
  }

  static GameDateMgr玩家数据管理& data() { return GameDateMgr玩家数据管理::GetInstance(); }
  static Playerinfo玩家拥有的物品信息& Owned() { return data().Get_Playerinfo玩家拥有的物品信息(); }
  float Experience() const { return *experience总_; }

  // Opens the bag as the HUD's bag button does and lets its first cells be made.
  PanelBag玩家背包面板* OpenBag() {
    UIManager::GetInstance().ShowPanel显示<PanelBag玩家背包面板>();
    Step(2);
    return UIManager::GetInstance().GetPanel得到面板<PanelBag玩家背包面板>();
  }

  template <class Panel>
  void TapControl(const Panel& panel, const std::string& name) {
    auto* control = panel.template GetControlUIZJ组件<wl::Component>(name);
    ASSERT_NE(control, nullptr) << name;
    Tap(*control);
  }

  static std::vector<ItemCell*> Cells(const PanelBag玩家背包面板& bag) {
    std::vector<ItemCell*> cells;
    for (const auto& cell : bag.Listcell)
      if (cell && cell->activeInHierarchy()) cells.push_back(cell->GetComponent<ItemCell>());
    return cells;
  }

 private:
  std::shared_ptr<float> experience总_ = std::make_shared<float>(0);
  Action<float> experience_{[e = experience总_](float x) { *e += x; }};
};

}  // namespace items_test
