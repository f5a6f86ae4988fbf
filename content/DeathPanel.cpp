#include "content/DeathPanel.h"

#include <string>

#include "combat/ZDManger.h"
#include "content/Stages.h"
#include "content/kit/Palette.h"
#include "content/kit/UiKit.h"
#include "core/ResourcePaths.h"
#include "data/GameDateMgr.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "ui/UIManager.h"
#include "world/PanelSW.h"

namespace {
using namespace wl;
using namespace kit::palette;

const std::string kName = "PanelSW死亡提示面板";

void MakeButton(const std::string& name, GameObject* parent, Vec2 centre, const std::string& art, Color fallback,
                const std::string& caption) {
  kit::Button(name, parent, centre, {420, 110}, art, fallback, 32, {caption, 40, kPaper});
}

// A red veil over the stage, the verdict, the revive through an advert and the restart, whose
// confirmation box lies over the buttons when asked for.
GameObject* BuildDeathPanel() {
  GameObject* f = kit::Window(kName, Color(0.25f, 0, 0, 0.7f), {1100, 640}, {"胜败乃兵家常事", 80, kCinnabar});
  GameObject* root = f->parent();
  kit::Text("Text说明", f, {0, 90}, {960, 90}, "少侠请重新来过：看一段广告原地复活，或重新开始新的角色。", 34, kPaper);
  kit::Text("Text永久", f, {0, 20}, {960, 60}, "（重新开始后，每一次阵亡都会化为新角色的气血加成）", 28,
            kGold.WithAlpha(0.8f));
  MakeButton("btn广告", f, {-250, -170}, ResourcePaths::kButton按钮_玉, kJade, "看广告 原地复活");
  MakeButton("btn删档", f, {250, -170}, ResourcePaths::kButton按钮, kCinnabar, "重新开始");

  Image* box = kit::Picture("显示提示框", root, {0, 0}, {900, 420}, ResourcePaths::kPanel面板, kPaper, 48);
  GameObject* b = &box->gameObject();
  kit::Text("Text确认", b, {0, 100}, {800, 140}, "重新开始会删除当前角色的存档，确定吗？", 40, kInk);
  MakeButton("btn确定", b, {-220, -100}, ResourcePaths::kButton按钮, kCinnabar, "确定");
  MakeButton("btn取消", b, {220, -100}, ResourcePaths::kButton按钮_玉, kJade, "取消");

  root->AddComponent<PanelSW死亡提示面板>()->显示提示框 = b;
  return root;
}

void ShowDeathPanel() {
  // Paused at once: the panel loads a frame later, and a dead hero must not fight on meanwhile.
  GameDateMgr玩家数据管理::GetInstance().ZT_Game_开始or暂停游戏方法(0);
  UIManager::GetInstance().ShowPanel显示<PanelSW死亡提示面板>(nullptr, E_UI显示层::Top高层);
}
}  // namespace

void RegisterDeathPanel() {
  ZDManger玩家战斗数据控制器::Show死亡面板 = ShowDeathPanel;
  Resources::RegisterTemplate(ResourcePaths::PanelLayout(kName), BuildDeathPanel);
  RegisterStageShowcase("death-panel", ShowDeathPanel);
}
