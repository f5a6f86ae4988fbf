/*
 * Shows a number and lifts it frame by frame until its time is up, then pushes the object to the
 * pool. Place the object before calling init初始化导入, which takes the starting height from the
 * transform.
 */
#include "combat/PZImageText.h"

#include "core/PoolMgr.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

bool PZ动态数字ImageText::富文本(const std::string& num, E_color e_Color, const std::string& 前缀, std::string& out) {
  const char* colour = nullptr;
  switch (e_Color) {
    case E_color::白色: colour = "#414141"; break;
    case E_color::绿色: colour = "#12FF00"; break;
    case E_color::蓝色: colour = "#00E4FF"; break;
    case E_color::橙色: colour = "#FFF000"; break;
    case E_color::紫色: colour = "#D800FF"; break;
    // These four labels share one red, so even null透明 gives a visible number.
    case E_color::null透明:
    case E_color::红色:
    case E_color::黑灰:
    case E_color::橘红: colour = "#FF2000"; break;
  }
  if (!colour) return false;
  out = "<color=#FF2000>" + 前缀 + "</color><color=" + colour + ">" + num + "</color>\n";
  return true;
}

void PZ动态数字ImageText::init初始化导入(const std::string& num, E_color e_Color, const std::string& 前缀) {
  std::string text;
  if (TipText && 富文本(num, e_Color, 前缀, text)) TipText->SetText(std::move(text));
  // Two running routines would both add to ypos and shown_, doubling the speed and halving the
  // time.
  StopAllCoroutines();
  shown_ = 0;
  ypos = transform().position().y;
  StartCoroutine(隐藏面板携程());
}

wl::Routine PZ动态数字ImageText::隐藏面板携程() {
  for (;;) {
    // With the default values the number rises about 1.2 * 1.5 = 1.8 units.
    if (shown_ > 显示时间) {
      PoolMgr::GetInstance().PushObject(&gameObject());
      co_return;
    }
    const float dt = wl::Time::deltaTime();
    ypos += dt * 偏移距离;
    const wl::Vec3 p = transform().position();
    transform().SetPosition({p.x, ypos, 0});
    shown_ += dt;
    co_await wl::NextFrame{};
  }
}
