// "ui-gallery": every kind of UI control on one screen, with Chinese text, rich colours, bars,
// a radial cooldown, a slider, a toggle group, a scrolling grid of icons and a half-transparent
// group. For looking at UI changes: --scene ui-gallery. Pictures come from the generated art
// when it is there, else the controls show solid colours.
#include <memory>
#include <string>
#include <utility>

#include "examples/UiGallery.h"
#include "content/kit/UiKit.h"
#include "core/ResourcePaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {
using namespace wl;

const Color kInk = Color::FromHex("#2B2118");
const Color kPaper = Color::FromHex("#E9DCC0");
const Color kGold = Color::FromHex("#D9A441");

Button* MakeButton(const std::string& name, GameObject* parent, Vec2 centre, const std::string& caption) {
  // The size is fixed at 260 x 96, so buttons side by side need centres more than 260 apart; the
  // pair in the left column stands 300 apart, with a gap of 40.
  return kit::Button(name, parent, centre, {260, 96}, ResourcePaths::kButton按钮, kGold, 24, {caption, 36, kInk});
}

// A bar with its caption over it.
void Bar(GameObject* parent, Vec2 centre, const std::string& fillArt, Color fallback, float amount,
         const std::string& caption) {
  kit::Bar("Bar", parent, centre, {420, 40}, fillArt, fallback, amount);
  // The caption is a sibling of the bar with the same centre and size, made after it. Its text is
  // independent of the amount, so a caller must keep the two in step.
  kit::Text("Text", parent, centre, {420, 40}, caption, 26, Color::white);
}

// A scroll view over a grid of item icons in quality frames.
void IconGrid(GameObject* parent, Vec2 centre) {
  Image* view = kit::Picture("ScrollView", parent, centre, {560, 420}, ResourcePaths::kPanel面板_墨,
                             Color::FromHex("#1E1A17"), 40);
  auto* viewport = kit::Node("Viewport", &view->gameObject(), {0, 0}, {0, 0});
  viewport->StretchToParent();
  // Insets the viewport by 20 on each side once it fills the frame, so icons are clipped inside
  // the border. That leaves 520 x 380 of the 560 x 420 view.
  viewport->SetOffsetMin({20, 20});
  viewport->SetOffsetMax({-20, -20});
  viewport->gameObject().AddComponent<RectMask>();
  auto* content = kit::Node("Content", &viewport->gameObject(), {0, 0}, {0, 0});
  // Anchored along the parent's top edge with the pivot at top centre, the content takes the
  // viewport's width and extends downwards from the first row as it gets taller.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  auto* grid = content->gameObject().AddComponent<GridLayout>();
  // After padding, 500 of the width is left, enough for four cells: 4 x 116 + 3 x 10 = 494. The 33
  // cells then need nine rows, 1144 high with gaps and padding, well beyond the 380 in view, so
  // there is something to scroll.
  grid->cellSize = {116, 116};
  grid->spacing = {10, 10};
  grid->padding = {10, 10, 10, 10};
  const std::pair<const char*, const char*> kinds[] = {
      {ResourcePaths::kWeaponIcons, "剑"},   {ResourcePaths::kWeaponIcons, "刀"},
      {ResourcePaths::kWeaponIcons, "棍"},   {ResourcePaths::kWeaponIcons, "弓"},
      {ResourcePaths::kWeaponIcons, "法杖"}, {ResourcePaths::kWeaponIcons, "暗器"},
      {ResourcePaths::kArmourIcons, "头盔"}, {ResourcePaths::kArmourIcons, "衣服"},
      {ResourcePaths::kArmourIcons, "项链"}, {ResourcePaths::kArmourIcons, "腰带"},
      {ResourcePaths::kArmourIcons, "靴子"}};
  const Color grades[] = {Color::FromHex("#4CAF50"), Color::FromHex("#2F80ED"), Color::FromHex("#A64DFF"),
                          Color::FromHex("#FF8C1A"), Color::FromHex("#E53935")};
  // Counts cells across both loops and is not reset per kind, so the five colours keep cycling:
  // the second kind starts at i = 3 with the fourth colour.
  int i = 0;
  for (const auto& [folder, kind] : kinds)
    for (int n = 1; n <= 3; ++n, ++i) {
      Image* cell =
          kit::Picture("ItemCell", &content->gameObject(), {0, 0}, {116, 116}, ResourcePaths::kPanel品质框, kPaper);
      cell->color = grades[i % 5];
      // The icon's colour is two places further round the cycle than the frame's, so the two
      // differ in every cell. With raycastTarget off, the pointer meets the cell and not the icon
      // lying on it.
      kit::Picture("ItemIcon", &cell->gameObject(), {0, 0}, {92, 92}, ResourcePaths::EquipmentIcon(folder, kind, n),
                   grades[(i + 2) % 5])
          ->raycastTarget = false;
    }
  auto* scroll = view->gameObject().AddComponent<ScrollView>();
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  // The position is a share of the scrollable height, so it is set last, when the viewport, the
  // content and its cells are in place.
  scroll->SetVerticalNormalizedPosition(0.8f);  // scrolled a little, so the clipped edge shows
}

void BuildGallery() {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<Camera>()->backgroundColor = Color::FromHex("#14110F");
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  GameObject* mid = canvas->CreateLayer("mid");
  GameObject* top = canvas->CreateLayer("top");

  Image* panel =
      kit::Picture("Panel", mid, {0, 0}, {1840, 1020}, ResourcePaths::kPanel面板, Color::FromHex("#3B2F26"), 48);
  // Apart from the tip, the controls below are descendants of this panel, and those placed
  // directly on it count from its centre: x from -920 to 920 and y from -510 to 510.
  GameObject* p = &panel->gameObject();

  kit::Text<RichLabel>("Text", p, {0, 440}, {1600, 90},
                       "<color=#B8862B>武林</color> · 界面组件一览 <color=#8E44AD>UI Gallery</color>", 60, kInk);

  // Left column: buttons, labels, bars.
  MakeButton("btn1", p, {-640, 300}, "开始游戏");
  Button* off = MakeButton("btnOff", p, {-340, 300}, "已禁用");
  // Stands beside a working button of the same size and art, so the disabled look can be compared.
  off->SetInteractable(false);
  // A plain Label gets a colour tag on purpose: it should appear as typed, while the RichLabel
  // below turns the same kind of tag into colour.
  kit::Text<Label>("Text", p, {-500, 190}, {720, 50}, "普通文字：<color=red>标签不解析</color>", 30, kInk,
                   TextAlignment::MiddleLeft);
  kit::Text<RichLabel>("Text", p, {-500, 130}, {720, 50},
                       "富文本：<color=red>红色</color> <color=#12FF00>绿色</color> <color=#00E4FF>蓝色</color> "
                       "<color=#D800FF>紫色</color> <color=#FFF000>橙色</color>",
                       30, kInk, TextAlignment::MiddleLeft);
  // The amount is a share from 0 to 1, and the percentage in the caption is written by hand, so
  // change both together.
  Bar(p, {-500, 50}, ResourcePaths::kBar血条, Color::FromHex("#D33C2F"), 0.65f, "气血 65%");
  Bar(p, {-500, -20}, ResourcePaths::kBar经验条, Color::FromHex("#4FA3E0"), 0.3f, "经验 30%");
  kit::Text<Label>("Text", p, {-780, -100}, {140, 50}, "音量", 30, kInk, TextAlignment::MiddleLeft);
  kit::Slider("Slider", p, {-460, -100}, {420, 28}, Color::FromHex("#4FA3E0"), kPaper, 0.4f);

  // Radial cooldown over a round button.
  Image* dash = kit::Picture("Dash", p, {-640, -260}, {160, 160}, ResourcePaths::kButton圆钮, kGold);
  kit::Picture("Icon", &dash->gameObject(), {0, 0}, {96, 96}, ResourcePaths::kIcon冲刺, kInk);
  // The button's own round picture, darkened, so the cooldown wedge keeps the round outline.
  Image* cd =
      kit::Picture("DashCdIcon", &dash->gameObject(), {0, 0}, {160, 160}, ResourcePaths::kButton圆钮, Color::black);
  // Set after the picture is made, so the cover is 60% black whether the art was found or a solid
  // colour stands in for it.
  cd->color = Color(0, 0, 0, 0.6f);
  cd->type = Image::Type::Filled;
  cd->fillMethod = Image::FillMethod::Radial360;
  cd->fillOrigin = Image::Top360;
  // 0.35 of a full circle is a wedge of 126 degrees, measured from the top because of Top360.
  cd->SetFillAmount(0.35f);
  kit::Text<Label>("Text", &dash->gameObject(), {0, -110}, {240, 50}, "冲刺冷却 35%", 28, kInk);

  // Toggle group.
  auto* group = GameObject::Create("Tog", p)->AddComponent<ToggleGroup>();
  const char* grades[] = {"绿色及以下", "蓝色及以下", "紫色及以下"};
  for (int i = 0; i < 3; ++i) {
    // All three toggles get the same group, which is what links them into one choice. They are 70
    // apart, at y = -200, -270 and -340.
    Toggle* t = kit::Toggle("Tog" + std::to_string(i + 1), p, {-380, -200.0f - 70 * i}, grades[i], 30, kInk, group);
    // Switched on after it has been created with its group, so the group is already known when the
    // state changes.
    if (i == 1) t->SetIsOn(true);
  }

  // Right column: the scrolling grid and a group at half opacity.
  kit::Text<Label>("Text", p, {420, 330}, {560, 50}, "背包（拖动或滚轮滚动）", 32, kInk);
  IconGrid(p, {420, 90});
  Image* faded =
      kit::Picture("HalfAlpha", p, {420, -320}, {560, 200}, ResourcePaths::kPanel提示底, Color::FromHex("#5A4636"));
  // The alpha is put on the parent, so the text and button created under it fade together with the
  // background without changes to their own colours.
  faded->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  kit::Text<RichLabel>("Text", &faded->gameObject(), {0, 40}, {520, 60}, "半透明组 <color=#FFF000>alpha 0.5</color>",
                       32, Color::white);
  // A button inside the faded group, to compare with the opaque ones on the left.
  MakeButton("btnFaded", &faded->gameObject(), {0, -40}, "确定");

  // A tip on the top layer, over the panel.
  Image* tip = kit::Picture("TipsOneKey", top, {0, -450}, {640, 80}, ResourcePaths::kPanel提示底, Color(0, 0, 0, 0.7f));
  kit::Text<RichLabel>("Text", &tip->gameObject(), {0, 0}, {620, 70}, "<color=#FFF000>提示：</color>功勋不够!!", 32,
                       Color::white);
}

}  // namespace

void RegisterUiGallery() { SceneManager::Register("ui-gallery", BuildGallery); }
