/*
 * Opens a selection screen once the player has stayed on the pad long enough. Entering shows the
 * bar and starts the count; leaving stops it and clears the time.
 */
#include "world/StageSwitchMgr.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "enemies/PanelStageSelect.h"
#include "ui/UIManager.h"
#include "world/PanelMapSwitch.h"

void 关卡切换Mgr::OnEnable() { 显示读条(false); }

void 关卡切换Mgr::显示读条(bool show) {
  if (读条) 读条->gameObject().SetActive(show);
}

void 关卡切换Mgr::OnTriggerEnter2D(wl::Collider2D& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  显示读条(true);
  // Ends an earlier count first, as two running at once would fill the bar at double speed.
  StopAllCoroutines();
  StartCoroutine(开启读条携程());
}

void 关卡切换Mgr::OnTriggerExit2D(wl::Collider2D& other) {
  // Only the player's leaving ends the wait; an enemy walking off the pad must not.
  if (!other.gameObject().CompareTag("Player")) return;
  StopAllCoroutines();
  timerjishiqi = 0;
  显示读条(false);
}

wl::Routine 关卡切换Mgr::开启读条携程() {
  while (读条 && 读条->gameObject().activeSelf()) {
    timerjishiqi += wl::Time::deltaTime();
    读条->SetFillAmount(timerjishiqi / k读条时间);
    if (timerjishiqi >= k读条时间) {
      // The loop goes on, so staying on the pad starts a new full wait.
      timerjishiqi = 0;
      if (去向 == E去向::关卡选择) UIManager::GetInstance().ShowPanel显示<Panel关卡选择面板>();
      else UIManager::GetInstance().ShowPanel显示<Panel地图切换面板>();
    }
    co_await wl::NextFrame{};
  }
}
