#include "content/AdvertPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRect.h"
#include "platform/PanelAdvert.h"

namespace {
using namespace wl;

const std::string kName = "PanelAdvert激励视频面板";
const std::string kArt = "美术资源/UI/";

// An element of the advert, placed by its centre; a missing picture leaves the colour.
template <class T>
T* Part(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size) {
  auto* r = GameObject::Create(name, parent)->AddComponent<UIRect>();
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(centre);
  return r->gameObject().AddComponent<T>();
}
Image* Picture(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size, const std::string& art, Color fallback) {
  auto* img = Part<Image>(name, parent, centre, size);
  img->sprite = Resources::TryLoad<Texture>(kArt + art);
  img->color = img->sprite ? Color::white : fallback;
  return img;
}
Label* Words(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size, const std::string& text, float fontSize,
             Color color) {
  auto* t = Part<Label>(name, parent, centre, size);
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->alignment = TextAlignment::MiddleCenter;
  return t;
}

// Black over everything (the video's letterbox catches every tap), a "video" in the middle,
// the countdown and its bar under it, and the close sign in the top-right corner.
GameObject* BuildAdvertPanel() {
  GameObject* root = GameObject::Create(kName);
  root->AddComponent<UIRect>();
  root->AddComponent<Image>()->color = Color::black;

  Image* screen = Picture("Img画面", root, {0, 40}, {1360, 765}, "Panel/面板_墨", Color::FromHex("#1E1A17"));
  screen->type = Image::Type::Sliced;
  screen->border = {48, 48, 48, 48};
  Words("Text广告", &screen->gameObject(), {0, 60}, {1200, 120}, "武林 · 激励视频广告", 72, Color::FromHex("#E8B84A"));
  Words("Text说明", &screen->gameObject(), {0, -60}, {1200, 80}, "(测试广告:看完即可获得奖励)", 40,
        Color::FromHex("#F2E6CC"));

  Image* back = Picture("Img进度底", root, {0, -410}, {1200, 40}, "Bar/底", Color::FromHex("#3A302A"));
  back->raycastTarget = false;
  Image* bar = Picture("Img进度", root, {0, -410}, {1200, 40}, "Bar/经验条", Color::FromHex("#4FA3E0"));
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  bar->SetFillAmount(0);
  bar->raycastTarget = false;
  Words("Text倒计时", root, {0, -480}, {1200, 70}, "", 48, Color::white);

  Image* close = Picture("btn关闭", root, {840, 440}, {130, 130}, "Button/圆钮", Color::FromHex("#A8322A"));
  Picture("Icon关闭", &close->gameObject(), {0, 0}, {80, 80}, "Icon/关闭", Color::white)->raycastTarget = false;
  close->gameObject().AddComponent<Button>();
  Words("Text关闭提示", root, {840, 355}, {200, 40}, "提前关闭无奖励", 26, Color::FromHex("#BBBBBB"));

  root->AddComponent<PanelAdvert激励视频面板>();
  return root;
}
}  // namespace

void RegisterAdvertPanel() { Resources::RegisterTemplate("UI_Panel_所有UI面板/" + kName + "/" + kName, BuildAdvertPanel); }
