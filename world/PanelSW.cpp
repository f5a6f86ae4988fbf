/*
 * Holds play still after a death until the player revives or starts over. Reviving depends on a
 * watched advert, starting over on a second button in the confirmation box. Both end by removing
 * the panel and resuming play.
 */
#include "world/PanelSW.h"

#include "combat/ZDManger.h"
#include "core/TypeName.h"
#include "data/GameDateMgr.h"
#include "engine/ui/Button.h"
#include "platform/AdMgr.h"
#include "ui/UIManager.h"
#include "world/MapManger.h"

namespace {
wl::GameObject* OwnerOf(wl::Button* button) { return button ? &button->gameObject() : nullptr; }
}  // namespace

void PanelSW死亡提示面板::Start() {
  GameDateMgr玩家数据管理::GetInstance().ZT_Game_开始or暂停游戏方法(0);
  auto* restart = GetControlUIZJ组件<wl::Button>("btn删档");
  if (wl::GameObject* o = OwnerOf(restart)) o->SetActive(false);
  if (显示提示框) 显示提示框->SetActive(false);
  StartCoroutine(延迟显示删档按钮());
  // As the pause screen does: a video is then usually ready by the time the revive is tapped.
  AdMgr广告加载管理器::GetInstance().Add添加广告缓存();

  if (restart)
    restart->onClick.AddListener([this] {
      if (显示提示框) 显示提示框->SetActive(true);
    });
  if (auto* cancel = GetControlUIZJ组件<wl::Button>("btn取消"))
    cancel->onClick.AddListener([this] {
      if (显示提示框) 显示提示框->SetActive(false);
    });
  if (auto* confirm = GetControlUIZJ组件<wl::Button>("btn确定")) confirm->onClick.AddListener([this] { 重新开始(); });
  if (auto* advert = GetControlUIZJ组件<wl::Button>("btn广告"))
    advert->onClick.AddListener([this] {
      // The advert may end after this panel is gone; the reference is then empty and no revive
      // happens.
      wl::Ref<PanelSW死亡提示面板> self = this;
      AdMgr广告加载管理器::GetInstance().GetAdd添加横屏激励广告加载([self] {
        if (self) self->复活();
      });
    });
}

wl::Routine PanelSW死亡提示面板::延迟显示删档按钮() {
  // Counted in real time because play is paused here, and a wait on game time would not run out.
  co_await 等待;
  if (wl::GameObject* o = OwnerOf(GetControlUIZJ组件<wl::Button>("btn删档"))) o->SetActive(true);
}

void PanelSW死亡提示面板::复活() {
  auto& data = GameDateMgr玩家数据管理::GetInstance();
  // Cleared and saved before the hero is restored, so a game closed right afterwards does not load
  // a character still marked dead.
  data.Playerinfo().is玩家死亡_状态 = false;
  data.SaveWJ保存玩家存档方法();
  if (auto* player = ZDManger玩家战斗数据控制器::GetInstance()) player->FH复活玩家();
  关闭();
  data.ZT_Game_开始or暂停游戏方法(1);
}

void PanelSW死亡提示面板::重新开始() {
  auto& data = GameDateMgr玩家数据管理::GetInstance();
  // Counted in the permanent record, apart from the character that is deleted below.
  ++data.GetPlayerDateinfo永久不删档信息().SWnum玩家死亡次数;
  data.SaveWJ保存玩家存档方法();
  data.Restart删除角色重新开始();
  MapManger::LoadScene加载默认场景();
  data.ZT_Game_开始or暂停游戏方法(1);
  关闭();
}

void PanelSW死亡提示面板::关闭() {
  UIManager::GetInstance().HidePanel销毁面板(TypeName<PanelSW死亡提示面板>(), true);
}
