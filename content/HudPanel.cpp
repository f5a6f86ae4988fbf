// The battle HUD. Everything hangs from the screen's corners and edges, so a wide phone and a
// tall tablet keep the corners filled and the middle free: health, experience, level and the
// worn items top left; the wave bar top centre; count, merit and the menu buttons down the
// right under the minimap; the move joystick bottom left; the attack joystick with jump and
// dash bottom right, above the skill toolbar along the bottom edge.
#include "content/HudPanel.h"

#include <string>

#include "content/kit/Palette.h"
#include "content/kit/UiKit.h"
#include "core/ResourcePaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "data/GameDateMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "combat/AttackJoystick.h"
#include "items/MiniItemCell.h"
#include "combat/MoveJoystick.h"
#include "ui/EventPermeate.h"
#include "ui/Guide.h"
#include "ui/ShowMe.h"
#include "ui/Spotlight.h"
#include "ui/UISF.h"
#include "world/PanelZMB.h"

namespace {
using namespace wl;
namespace rp = ResourcePaths;

const Color kInk = kit::palette::kPaperText;
using kit::palette::kCinnabar;
using kit::palette::kGold;
using kit::palette::kPaper;
const Color kJade = Color::FromHex("#4E8F6A");
const Color kShade = Color(0, 0, 0, 0.55f);

// An empty element hung from a point of the screen (0..1 on each axis); its children are
// placed from that point.
GameObject* Corner(const std::string& name, GameObject* parent, Vec2 anchor) {
  UIRect* r = kit::Node(name, parent, {0, 0}, {0, 0});
  r->SetAnchors(anchor, anchor);
  return &r->gameObject();
}

RichLabel* Words(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size, const std::string& text,
                 float fontSize, Color color, TextAlignment align = TextAlignment::MiddleLeft) {
  return kit::Text<RichLabel>(name, parent, centre, size, text, fontSize, color, align);
}

Transform* FindDeep(Transform& t, const std::string& name) {
  if (t.gameObject().name() == name) return &t;
  for (const auto& child : t.gameObject().children())
    if (Transform* hit = FindDeep(child->transform(), name)) return hit;
  return nullptr;
}

// A dark plate that keeps light words readable over snow and sand; it lets taps through.
void Plate(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size) {
  kit::Picture(name, parent, centre, size, ResourcePaths::kPanel提示底, kShade)->raycastTarget = false;
}

// A joystick: the touch area, over it the ring and the knob, which let the finger through.
template <class Stick>
Stick* Joystick(GameObject* corner, Vec2 centre, Vec2 area, const std::string& suffix) {
  GameObject* root = &kit::Node("YG摇杆" + suffix, corner, centre, area)->gameObject();
  kit::Picture("ImgYGFW" + suffix, root, {0, 0}, area, "", Color::white.WithAlpha(0.0f));
  Image* ring = kit::Picture("ImgYGBK" + suffix, root, {0, 0}, {260, 260}, rp::kJoystick摇杆底, kPaper.WithAlpha(0.35f));
  ring->raycastTarget = false;
  Image* knob = kit::Picture("ImgYG" + suffix, &ring->gameObject(), {0, 0}, {120, 120}, rp::kJoystick摇杆, kPaper);
  knob->raycastTarget = false;
  return root->AddComponent<Stick>();
}

// A round button with its caption under it; a shade over the face shows a cooldown.
Button* RoundButton(const std::string& name, GameObject* parent, Vec2 centre, float size, const std::string& icon,
                    const std::string& caption, const std::string& shade = "") {
  Button* b = kit::IconButton(name, parent, centre, size, icon, size * 0.55f, kCinnabar, kPaper);
  if (!shade.empty()) {
    Image* cd = kit::Picture(shade, &b->gameObject(), {0, 0}, {size, size}, "", kShade);
    cd->type = Image::Type::Filled;
    cd->fillMethod = Image::FillMethod::Radial360;
    cd->fillOrigin = Image::Top360;
    cd->SetFillAmount(0);
    cd->raycastTarget = false;
  }
  Plate("Back" + name, &b->gameObject(), {0, -size / 2 - 22}, {size, 38});
  kit::Text("Text" + name, &b->gameObject(), {0, -size / 2 - 22}, {size + 80, 36}, caption, 28, kPaper);
  return b;
}

void TopLeft(GameObject* root) {
  GameObject* c = Corner("左上", root, {0, 1});
  kit::IconButton("btnTX", c, {110, -110}, 150, rp::HeroFrame(rp::kHeroIdle, 0), 120, kInk, kPaper);
  Plate("LvBack", c, {110, -212}, {150, 44});
  Words("LvText", c, {110, -212}, {150, 44}, "lv:1", 32, kGold, TextAlignment::MiddleCenter);

  kit::Bar("HPtiao", c, {450, -72}, {460, 44}, rp::kBar血条, kCinnabar, 1);
  Words("HPtext", c, {450, -72}, {440, 44}, "", 30, kPaper, TextAlignment::MiddleCenter);
  kit::Bar("JYtiao经验条", c, {450, -122}, {460, 22}, rp::kBar经验条, Color::FromHex("#4FA3E0"), 0);

  UIRect* mini = kit::Node("MiniCell容器", c, {450, -186}, {460, 76});
  kit::Paint(&mini->gameObject(), "", Color::clear)->raycastTarget = false;
  auto* grid = mini->gameObject().AddComponent<GridLayout>();
  grid->cellSize = {68, 68};
  grid->spacing = {8, 8};

  UIRect* buffs = kit::Node("ShowBuff显示", c, {450, -250}, {460, 50});
  kit::Paint(&buffs->gameObject(), "", Color::clear)->raycastTarget = false;
}

void TopCentre(GameObject* root) {
  GameObject* c = Corner("上中", root, {0.5f, 1});
  kit::Bar("刷怪进度条", c, {60, -46}, {400, 26}, rp::kBar波次条, kGold, 0);
  Plate("关卡进度底", c, {60, -88}, {200, 44});
  Words("关卡进度条Text", c, {60, -88}, {200, 44}, "1-1", 32, kGold, TextAlignment::MiddleCenter);
}

// Under the minimap, which covers the top right quarter of the screen's height and a fifth of
// its width.
void Right(GameObject* root) {
  GameObject* c = Corner("右侧", root, {1, 0.62f});
  Plate("TipBack", c, {-200, 0}, {360, 100});
  Words("TipText", c, {-200, 0}, {330, 100}, "", 28, kPaper);
  RoundButton("Btn设置", c, {-80, -140}, 110, rp::kIcon暂停, "暂停");
  RoundButton("Btn背包", c, {-220, -140}, 110, rp::kIcon背包, "背包");
  // The shop comes back every minute or so; a single pulse says so.
  RoundButton("Btn商店", c, {-360, -140}, 110, rp::kIcon设置, "商店")->gameObject().AddComponent<UISF缩放模块>();
}

void BottomLeft(GameObject* root) {
  GameObject* c = Corner("左下", root, {0, 0});
  auto* move = Joystick<摇杆控制移动方向>(c, {330, 290}, {660, 580}, "");
  move->is可以跟随鼠标位置 = true;
  Plate("NameBack", c, {80, 22}, {140, 32});
  Words("NameText", c, {80, 22}, {120, 32}, "", 22, kPaper);
}

void BottomRight(GameObject* root) {
  GameObject* c = Corner("右下", root, {1, 0});
  Joystick<摇杆控制攻击方向>(c, {-290, 280}, {580, 560}, "1");
  RoundButton("Dash", c, {-680, 470}, 140, rp::kIcon冲刺, "冲刺", "DashCdIcon");
  RoundButton("Jump", c, {-680, 280}, 140, rp::kIcon跳跃, "跳跃", "JumpCdIcon");
}

// The first start of a new character: the spotlight walks over the two joysticks and the jump
// and dash buttons; a tap on the lit one goes through to it, and a skip button (or Escape) ends it.
void Tutorial(GameObject* root) {
  UIRect* overlay = kit::Node("Guide", root);
  overlay->StretchToParent();
  auto* dark = overlay->gameObject().AddComponent<Spotlight聚光>();
  dark->color = Color(0, 0, 0, 0.7f);
  overlay->gameObject().AddComponent<EventPermeate>();
  auto* guide = overlay->gameObject().AddComponent<Guide>();
  for (const char* target : {"ImgYGFW", "ImgYGFW1", "Jump", "Dash"})
    if (Transform* t = FindDeep(root->transform(), target)) guide->targets.emplace_back(t->gameObject().GetComponent<Image>());
  guide->tips = {"按住左下摇杆行走 (键盘: WASD)", "拖动右下摇杆瞄准 (鼠标: 左键)", "点击跳跃 (空格)", "点击冲刺 (鼠标右键)"};
  guide->tipText = Words("GuideTip", &overlay->gameObject(), {0, 120}, {1400, 80}, "", 48, kGold, TextAlignment::MiddleCenter);
  Button* skip = kit::Button("Btn跳过", &overlay->gameObject(), {0, -20}, {300, 100}, rp::kButton按钮_玉, kInk, 32,
                             {"跳过 (回车)", 40, kPaper});
  Ref<Guide> self = guide;
  skip->onClick.AddListener([self] {
    if (self) self->Skip();
  });
}

// A character that has not earned any experience yet is new.
bool NewCharacter() {
  const Playerinfo& p = GameDateMgr玩家数据管理::GetInstance().Playerinfo();
  return p.Lv_ == 1 && p.Day_jyz今天获取的经验值统计 == 0;
}

GameObject* BuildHud() {
  GameObject* root = &kit::Node("PanelZMB")->gameObject();
  root->AddComponent<CanvasGroup>()->alpha = 0;
  root->AddComponent<ShowMe>()->透明切换速度 = 5;  // the HUD fades in over half a second
  TopLeft(root);
  TopCentre(root);
  Right(root);
  BottomLeft(root);
  BottomRight(root);
  if (NewCharacter()) Tutorial(root);
  root->AddComponent<PanelZMB>();
  return root;
}

// A worn item: a frame in its grade's colour, the picture, the grade mark and the level.
GameObject* BuildMiniItemCell() {
  GameObject* root = &kit::Node("MiniItemCell", nullptr, {0, 0}, {68, 68})->gameObject();
  kit::Picture("BK", root, {0, 0}, {68, 68}, rp::kPanel格子, kInk, 12)->raycastTarget = false;
  kit::Picture("ItemIcon", root, {0, 0}, {56, 56}, "", kPaper);
  kit::Picture("ItemPzIocn", root, {24, 24}, {16, 16}, "", kJade)->raycastTarget = false;
  kit::Text("ItemText", root, {0, -24}, {68, 22}, "", 18, kPaper);
  root->AddComponent<MiniItemCell>();
  return root;
}
}  // namespace

void RegisterHudPanel() {
  Resources::RegisterTemplate("UI_Panel_所有UI面板/PanelZMB/PanelZMB", BuildHud);
  Resources::RegisterTemplate(PanelZMB::kPathMiniItemCell, BuildMiniItemCell);
}
