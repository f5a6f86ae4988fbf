/*
 * Builds two pop-up panels and two ground pads. RegisterStagePanels stores the panel builders as
 * templates under their layout paths and adds two showcases that open the panels through
 * UIManager. BuildStagePads puts one pad for the stage choice and one for the map switch on the
 * map; the second also gets a swirl that is full or faint depending on the Animator parameter
 * isOn.
 */
#include "content/StagePanels.h"

#include <memory>
#include <string>
#include <vector>

#include "content/Stages.h"
#include "content/kit/Palette.h"
#include "content/kit/UiKit.h"
#include "content/kit/WorldKit.h"
#include "core/ResourcePaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "enemies/PanelStageSelect.h"
#include "ui/UIManager.h"
#include "world/PanelMapSwitch.h"
#include "world/Portal.h"
#include "world/StageSwitchMgr.h"

namespace {
using namespace wl;
using namespace kit::palette;

// Each name serves twice: as the window's name and, through PanelLayout, as the path its template
// is registered under.
const std::string kChoice = "Panel关卡选择面板";
const std::string kMaps = "Panel地图切换面板";

constexpr int kPadOrder = -900;  // on the ground, under everyone standing on it

void MakeButton(const std::string& name, GameObject* parent, Vec2 centre, const std::string& art, Color fallback,
                const std::string& caption) {
  kit::Button(name, parent, centre, {360, 120}, art, fallback, 32, {caption, 40, kPaper});
}

GameObject* BuildChoicePanel() {
  GameObject* f = kit::Window(kChoice, Color(0, 0, 0, 0.55f), {1300, 620}, {"关卡选择", 64, kGold});
  kit::Text("Text说明", f, {0, 80}, {1100, 80}, "调整本关的刷怪等级:等级越高,敌人越强,功勋与掉落越多。", 34,
            kPaper);
  // The names do not follow the screen order: btn3 is in the middle and btn2 on the right.
  MakeButton("btn1", f, {-400, -110}, ResourcePaths::kButton按钮_玉, kJade, "降低一级");
  MakeButton("btn3", f, {0, -110}, ResourcePaths::kButton按钮, kCinnabar, "保持当前");
  MakeButton("btn2", f, {400, -110}, ResourcePaths::kButton按钮, kCinnabar, "提升一级");
  kit::IconButton("Exit退出按钮", f, {570, 230}, 110, ResourcePaths::kIcon关闭, 66, kCinnabar, kPaper);
  // f is the inner frame that holds the controls; the panel script goes on its parent, which is
  // the root handed back. 关闭按钮 must repeat the close button's name exactly.
  f->parent()->AddComponent<Panel关卡选择面板>()->关闭按钮 = "Exit退出按钮";
  return f->parent();
}

GameObject* BuildMapPanel() {
  GameObject* f = kit::Window(kMaps, Color(0, 0, 0, 0.55f), {1300, 620}, {"传送 · 选择地图", 64, kGold});
  kit::Text("Text说明", f, {0, 80}, {1100, 80}, "踏入传送门,前往另一处战场。", 34, kPaper);
  MakeButton("btn1", f, {-400, -110}, ResourcePaths::kButton按钮_玉, kJade, "雪山");
  MakeButton("btn2", f, {0, -110}, ResourcePaths::kButton按钮_玉, kJade, "黄土高原");
  MakeButton("btn3", f, {400, -110}, ResourcePaths::kButton按钮_玉, kJade, "竹林");
  kit::IconButton("Exit退出按钮", f, {570, 230}, 110, ResourcePaths::kIcon关闭, 66, kCinnabar, kPaper);
  f->parent()->AddComponent<Panel地图切换面板>()->关闭按钮 = "Exit退出按钮";
  return f->parent();
}

// The swirl of a closed portal: the open one's picture, faint.
std::shared_ptr<Texture> Faint(const std::shared_ptr<Texture>& picture) {
  // Without a picture the closed state simply gets a null frame.
  if (!picture) return nullptr;
  std::vector<uint32_t> px(static_cast<size_t>(picture->width()) * picture->height());
  for (int y = 0; y < picture->height(); ++y)
    for (int x = 0; x < picture->width(); ++x) {
      const uint32_t p = picture->PixelAt(x, y);
      // Multiplied before dividing, since 3 / 10 alone is 0 in integers: alpha 255 becomes 765 /
      // 10 = 76, and 0 stays 0.
      const uint32_t alpha = (p >> 24) * 3 / 10;  // RGBA8 with alpha in the top byte
      px[static_cast<size_t>(y) * picture->width() + x] = (p & 0x00FFFFFFu) | (alpha << 24);
    }
  auto faint = Texture::FromPixels(picture->width(), picture->height(), px);
  // Keeps the faint picture the same size in the world as the open one, so the swirl does not jump
  // when the state changes.
  if (faint) faint->pixelsPerUnit = picture->pixelsPerUnit;
  return faint;
}

// A pad: its picture flat on the ground, its name over it, the bar that fills while the player
// stands on it, and the trigger.
关卡切换Mgr* BuildPad(GameObject* map, const std::string& name, Vec2 at, const std::string& picture,
                   const std::string& caption) {
  GameObject* pad = GameObject::Create(name, map);
  pad->transform().SetPosition({at.x, at.y, 0});
  kit::Sprite(pad, picture, kPadOrder);
  TextMesh* label = kit::WorldText(pad, "Text名称", 0.32f);
  label->transform().SetLocalPosition({0, 1.1f, 0});
  label->SetText(caption);
  kit::Trigger(pad, 0.8f);
  auto* trigger = pad->AddComponent<关卡切换Mgr>();
  // Only the bar's fill is handed over. Its order, -900 + 300 = -600, puts it above the pad but
  // still beneath the figures.
  trigger->读条 =
      kit::BuildHealthBar(pad, {0, 0.75f, 0}, {0.4f, 0.5f, 1}, kPadOrder + 300, false, ResourcePaths::kBar经验条).fill;
  return trigger;
}
}  // namespace

void BuildStagePads(GameObject* map) {
  BuildPad(map, "StageTrigger", kStageTriggerAt, ResourcePaths::kFx施法范围, "关卡选择");

  关卡切换Mgr* portal = BuildPad(map, "Portal", kPortalAt, ResourcePaths::kFx施法范围, "传送门");
  portal->去向 = 关卡切换Mgr::E去向::地图切换;
  GameObject* swirl = GameObject::Create("Swirl", &portal->gameObject());
  auto* sprite = kit::Sprite(swirl, ResourcePaths::kFx黑洞, kPadOrder + 1);
  sprite->color = kWater;
  auto* animator = swirl->AddComponent<Animator>();
  const auto hole = Resources::TryLoad<Texture>(ResourcePaths::kFx黑洞);
  // The conditional state must come first: the first state whose parameters hold wins, and the
  // closed one below has none, so it would otherwise hide this one.
  animator->AddState({"开", {hole}, 8, true, {"isOn"}});
  animator->AddState({"关", {Faint(hole)}, 8, true, {}});
  auto* look = portal->gameObject().AddComponent<传送门控制器>();
  look->animator = animator;
}

void RegisterStagePanels() {
  Resources::RegisterTemplate(ResourcePaths::PanelLayout(kChoice), BuildChoicePanel);
  Resources::RegisterTemplate(ResourcePaths::PanelLayout(kMaps), BuildMapPanel);
  RegisterStageShowcase("stage-choice", [] { UIManager::GetInstance().ShowPanel显示<Panel关卡选择面板>(); });
  RegisterStageShowcase("map-switch", [] { UIManager::GetInstance().ShowPanel显示<Panel地图切换面板>(); });
}
