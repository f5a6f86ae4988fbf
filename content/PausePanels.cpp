/*
 * Lays out the pause panel and the smaller settings panel, and registers both along with a
 * showcase that opens the first. The two hand their sliders over differently. The settings
 * component receives a pointer to each slider, while the pause panel drops the pointers SliderRow
 * returns, so its sliders can be told apart only by object name.
 */
#include "content/PausePanels.h"

#include <string>

#include "content/Stages.h"
#include "content/kit/Palette.h"
#include "content/kit/UiKit.h"
#include "core/ResourcePaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/UIManager.h"
#include "world/PanelSZ.h"
#include "world/PanelZT.h"

namespace {
using namespace wl;
using namespace kit::palette;

const std::string kPause = "PanelZT游戏暂停面板";
const std::string kSettings = "PanelSZ设置面板";

constexpr Vec2 kSliderSize{400, 26};

// A labelled slider row: the caption on the left, the slider on the right.
Slider* SliderRow(const std::string& name, GameObject* parent, Vec2 centre, const std::string& caption) {
  // Around centre.x the caption takes -360 to -100 and the slider -60 to 340, so a row is 700 wide
  // with a gap of 40.
  kit::Text("Text" + name, parent, {centre.x - 230, centre.y}, {260, 50}, caption, 32, kPaper,
            TextAlignment::MiddleLeft);
  return kit::Slider(name, parent, {centre.x + 140, centre.y}, kSliderSize, kWater, kPaper, 0);
}

void MakeButton(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size, const std::string& art,
                Color fallback, const std::string& caption) {
  kit::Button(name, parent, centre, size, art, fallback, 32, {caption, 34, kPaper});
}

// Sound and view on the left, the advanced settings on the right, the advert rewards and the
// links under them, and along the bottom the ways out.
GameObject* BuildPausePanel() {
  // kit::Window returns the inner frame. Contents go on that frame, but the panel component goes
  // on its parent, which is also what the template must return.
  GameObject* f = kit::Window(kPause, Color(0, 0, 0, 0.6f), {1700, 980}, {"暂停 · 设置", 60, kGold});
  GameObject* root = f->parent();

  kit::Text("Title声音", f, {-420, 340}, {700, 56}, "声音与画面", 40, kGold);
  SliderRow("背景音量Slider滑动条", f, {-420, 260}, "背景音量");
  SliderRow("音效Slider滑动条", f, {-420, 180}, "音效音量");
  SliderRow("视角范围Slider滑动条", f, {-420, 100}, "视角范围");
  SliderRow("Fri发射角度Slider滑动条", f, {-420, 20}, "发射角度");

  // Children are placed from this node's centre: 游戏变速 at y 120 lands at 140 + 120 = 260 in the
  // frame, level with 背景音量. The component gets this one object for the whole group.
  UIRect* advanced = kit::Node("高级设置", f, {420, 140}, {760, 440});
  GameObject* a = &advanced->gameObject();
  kit::Text("Title高级", a, {0, 200}, {700, 56}, "高级设置", 40, kGold);
  SliderRow("游戏变速Slider", a, {0, 120}, "游戏变速");
  SliderRow("Slider滑动条键盘控制", a, {0, 40}, "键盘控制");
  SliderRow("Slider怪物气血加成", a, {0, -40}, "怪物气血加成");
  SliderRow("Slider怪物攻击加成", a, {0, -120}, "怪物攻击加成");
  SliderRow("Slider怪物数量加成", a, {0, -200}, "怪物数量加成");

  // Centres 400 apart leave 40 between buttons; four take 1560 of the window's 1700.
  const Vec2 wide{360, 96};
  MakeButton("btn功勋奖励", f, {-600, -170}, wide, ResourcePaths::kButton按钮_玉, kJade, "看广告 功勋+100");
  MakeButton("btn自动拾取", f, {-200, -170}, wide, ResourcePaths::kButton按钮_玉, kJade, "看广告 自动拾取");
  MakeButton("btn复制QQ", f, {200, -170}, wide, ResourcePaths::kButton按钮, kCinnabar, "复制玩家群号");
  MakeButton("btn游戏论坛", f, {600, -170}, wide, ResourcePaths::kButton按钮, kCinnabar, "游戏论坛");

  MakeButton("Btn删除游戏", f, {-600, -340}, wide, ResourcePaths::kButton按钮, kCinnabar, "删除存档");
  MakeButton("Btn复位设置", f, {-200, -340}, wide, ResourcePaths::kButton按钮, kCinnabar, "复位卡住的角色");
  MakeButton("Exit退出按钮", f, {200, -340}, wide, ResourcePaths::kButton按钮, kCinnabar, "退出游戏");
  MakeButton("Btn继续游戏", f, {600, -340}, wide, ResourcePaths::kButton按钮_玉, kJade, "继续游戏");

  auto* panel = root->AddComponent<PanelZT游戏暂停面板>();
  panel->关闭按钮 = "Btn继续游戏";
  panel->高级设置 = a;
  return root;
}

GameObject* BuildSettingsPanel() {
  GameObject* f = kit::Window(kSettings, Color(0, 0, 0, 0.6f), {900, 760}, {"设置", 56, kGold});
  GameObject* root = f->parent();
  auto* panel = root->AddComponent<PanelSZ设置面板>();
  // Here Exit退出按钮 is the button that returns to the game; on the pause panel the same name belongs
  // to the one captioned 退出游戏. Being a name, it can be set before the button is made.
  panel->关闭按钮 = "Exit退出按钮";
  panel->ylSlider = SliderRow("ylSlider", f, {0, 220}, "背景音量");
  panel->yxSlider = SliderRow("yxSlider", f, {0, 140}, "音效音量");
  panel->相机视角缩放 = SliderRow("相机视角缩放", f, {0, 60}, "视角范围");
  panel->发射角度滑动条 = SliderRow("发射角度滑动条", f, {0, -20}, "发射角度");
  panel->游戏变速 = SliderRow("游戏变速", f, {0, -100}, "游戏变速");
  panel->键盘控制 = SliderRow("Slider滑动条键盘控制", f, {0, -180}, "键盘控制");
  MakeButton("copyQQ", f, {-200, -290}, {340, 96}, ResourcePaths::kButton按钮, kCinnabar, "复制玩家群号");
  MakeButton("Exit退出按钮", f, {200, -290}, {340, 96}, ResourcePaths::kButton按钮_玉, kJade, "返回游戏");
  return root;
}
}  // namespace

void RegisterPausePanels() {
  Resources::RegisterTemplate(ResourcePaths::PanelLayout(kPause), BuildPausePanel);
  Resources::RegisterTemplate(ResourcePaths::PanelLayout(kSettings), BuildSettingsPanel);
  // The lambda runs only when the showcase is opened, by which time the templates above are
  // registered.
  RegisterStageShowcase("pause-panel", [] { UIManager::GetInstance().ShowPanel显示<PanelZT游戏暂停面板>(); });
}
