#include "content/AdvertPanel.h"

#include <string>

#include "content/kit/UiKit.h"
#include "core/ResourcePaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "platform/PanelAdvert.h"

namespace {
using namespace wl;

const std::string kName = "PanelAdvert激励视频面板";

// Black over everything (the video's letterbox catches every tap), a "video" in the middle,
// the countdown and its bar under it, and the close sign in the top-right corner.
GameObject* BuildAdvertPanel() {
  GameObject* root = &kit::Node(kName)->gameObject();
  kit::Paint(root, "", Color::black);

  Image* screen =
      kit::Picture("Img画面", root, {0, 40}, {1360, 765}, ResourcePaths::kPanel面板_墨, Color::FromHex("#1E1A17"), 48);
  kit::Text("Text广告", &screen->gameObject(), {0, 60}, {1200, 120}, "武林 · 激励视频广告", 72,
            Color::FromHex("#E8B84A"));
  kit::Text("Text说明", &screen->gameObject(), {0, -60}, {1200, 80}, "（测试广告：看完即可获得奖励）", 40,
            Color::FromHex("#F2E6CC"));

  kit::Bar("Img进度", root, {0, -410}, {1200, 40}, ResourcePaths::kBar经验条, Color::FromHex("#4FA3E0"), 0);
  kit::Text("Text倒计时", root, {0, -480}, {1200, 70}, "", 48, Color::white);

  kit::IconButton("btn关闭", root, {840, 440}, 130, ResourcePaths::kIcon关闭, 80, Color::FromHex("#A8322A"),
                  Color::white);
  kit::Text("Text关闭提示", root, {840, 355}, {200, 40}, "提前关闭无奖励", 26, Color::FromHex("#BBBBBB"));

  root->AddComponent<PanelAdvert激励视频面板>()->关闭按钮 = "btn关闭";
  return root;
}
}  // namespace

void RegisterAdvertPanel() {
  Resources::RegisterTemplate("UI_Panel_所有UI面板/" + kName + "/" + kName, BuildAdvertPanel);
}
