// The login screen: ink over the whole screen, the game's name, and one button to enter. The
// store sign-in lives apart, on a canvas of its own above the panels: a small strip while the
// sign-in runs, a notice when it fails, and the play-time notice that stops play.
#include "content/LoginPanel.h"

#include <string>

#include "content/kit/Palette.h"
#include "content/kit/UiKit.h"
#include "core/ResourcePaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "world/PanelDL.h"
#include "platform/login.h"
#include "ui/AutoObjSF.h"
#include "ui/HXSF.h"
#include "ui/SceneFade.h"

namespace {
using namespace wl;
namespace rp = ResourcePaths;
using kit::palette::kInk;
using kit::palette::kPaper;
using kit::palette::kCinnabar;
using kit::palette::kGold;

GameObject* BuildLogin() {
  GameObject* root = &kit::Node("PanelDL登录面板")->gameObject();
  kit::Paint(root, "", kInk);  // catches every tap: nothing below is playable yet
  kit::Text("Title", root, {0, 230}, {1400, 240}, "武 林", 200, kGold);
  kit::Text("Subtitle", root, {0, 70}, {1400, 70}, "刀光剑影 · 群敌环伺", 52, kPaper);
  Button* enter =
      kit::Button("Btn登录按钮", root, {0, -150}, {520, 150}, rp::kButton按钮, kCinnabar, 32, {"进入江湖", 64, kPaper});
  auto* breathe = enter->gameObject().AddComponent<HXSF呼吸缩放效果>();  // invites the tap
  breathe->scaleSpeed = 0.15f;
  breathe->maxScale = 1.05f;
  kit::Text("Hint", root, {0, -290}, {1400, 50}, "回车 / 空格 / 手柄A 开始  ·  WASD 移动  ·  鼠标瞄准", 34,
            kPaper.WithAlpha(0.7f));
  // The screen comes out of black over a second.
  UIRect* fade = kit::Node("Fade", root);
  fade->StretchToParent();
  kit::Paint(&fade->gameObject(), "", Color::black)->raycastTarget = false;
  fade->gameObject().AddComponent<Scene场景淡入淡出>();
  root->AddComponent<PanelDL登录面板>();
  return root;
}

// A hidden notice over everything (it catches every tap) with its words; returns the frame
// that its buttons go on.
GameObject* Notice(const std::string& name, GameObject* parent, const std::string& words) {
  UIRect* r = kit::Node(name, parent);
  r->StretchToParent();
  kit::Paint(&r->gameObject(), "", Color(0, 0, 0, 0.8f));
  Image* frame = kit::Picture("Frame", &r->gameObject(), {0, 0}, {1100, 560}, rp::kPanel面板_墨, kInk, 48);
  kit::Text("Text", &frame->gameObject(), {0, 90}, {960, 240}, words, 48, kPaper);
  auto* pop = frame->gameObject().AddComponent<Auto_ObjSF物体缩放控制器>();
  pop->缩放初始值 = 0.8f;
  r->gameObject().SetActive(false);
  return &frame->gameObject();
}
}  // namespace

void RegisterLoginPanel() { Resources::RegisterTemplate("UI_Panel_所有UI面板/PanelDL登录面板/PanelDL登录面板", BuildLogin); }

void BuildLoginNotices() {
  GameObject* canvasObject = GameObject::Create("LoginCanvas");
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvas->sortOrder = 10;  // above the panels' canvas

  GameObject* strip = &kit::Node("login", canvasObject, {0, 0}, {560, 64})->gameObject();
  strip->GetComponent<UIRect>()->SetAnchors({0.5f, 0}, {0.5f, 0});
  strip->GetComponent<UIRect>()->SetAnchoredPosition({0, 60});
  kit::Paint(strip, "", Color(0, 0, 0, 0.5f))->raycastTarget = false;
  kit::Text("Text", strip, {0, 0}, {540, 60}, "正在登录商店账号…", 32, kPaper)->raycastTarget = false;
  auto* account = strip->AddComponent<login>();

  GameObject* failed = Notice("o1", canvasObject, "商店账号登录失败\n请检查网络后重试");
  Button* retry =
      kit::Button("Btn重试", failed, {-200, -170}, {340, 120}, rp::kButton按钮, kCinnabar, 32, {"重新登录", 44, kPaper});
  Button* close = kit::Button("Btn关闭", failed, {200, -170}, {340, 120}, rp::kButton按钮_玉, kInk, 32, {"关闭", 44, kPaper});
  GameObject* stop = Notice("o2", canvasObject, "今日游戏时间已用完\n为了你的健康, 请注意休息");
  Button* leave =
      kit::Button("Btn退出", stop, {0, -170}, {420, 120}, rp::kButton按钮, kCinnabar, 32, {"退出游戏", 44, kPaper});

  account->o1 = failed->parent();
  account->o2 = stop->parent();
  Ref<login> self = account;
  retry->onClick.AddListener([self] {
    if (!self) return;
    self->cls(1);
    self->登录();
  });
  close->onClick.AddListener([self] {
    if (self) self->cls(1);
  });
  leave->onClick.AddListener([self] {
    if (self) self->exit();
  });
}
