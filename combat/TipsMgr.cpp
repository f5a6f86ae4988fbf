/*
 * Takes a number or message prefab from the pool, places it and hands it the text to show; it also
 * maps colour names to concrete colours. Components are looked up on each object, and one that
 * lacks them is left without text.
 */
#include "combat/TipsMgr.h"

#include <cmath>
#include <string>

#include "combat/PZImageText.h"
#include "combat/TipsOneKey.h"
#include "core/PoolMgr.h"
#include "engine/ui/UIRect.h"
#include "ui/UIManager.h"

void TipsMgr::PZ_ImgeNumber图片数字飘血伤害显示(float num, wl::Vec3 显示位置, E_color color, const std::string& 前缀) {
  // Cut toward zero; hits never come near the limits of a 64-bit integer.
  const std::string text = std::to_string(static_cast<long long>(std::trunc(num)));
  // A num of 37.9 reaches the prefab as "37", and -0.6 as "0".
  PoolMgr::GetInstance().GetObj_Load委托异步加载(kPath动态数字, [&](wl::GameObject* obj) {
    obj->transform().SetPosition(显示位置);
    if (auto* pz = obj->GetComponent<PZ动态数字ImageText>()) pz->init初始化导入(text, color, 前缀);
  });
}

void TipsMgr::Get_OnekeyTips提示(const std::string& str) {
  PoolMgr::GetInstance().GetObj_Load委托异步加载(kPath飘字提示, [&](wl::GameObject* obj) {
    if (wl::GameObject* top = UIManager::GetInstance().Get_UI_layerFather(E_UI显示层::Top高层))
      obj->transform().SetParent(&top->transform(), false);
    // At the layer's centre (the layout is lazy, so through the rectangle, not the Transform).
    if (auto* rect = obj->GetComponent<wl::UIRect>()) rect->SetAnchoredPosition({0, 0});
    // Pooled objects can come back with a changed scale, so it is set at every showing.
    obj->transform().SetLocalScale({1, 1, 1});
    if (auto* tip = obj->GetComponent<TipsOneKey>()) tip->Init导入信息(str);
  });
}

wl::Color TipsMgr::GetColor(E_color color) {
  // The shades are not always the literal names: 白色 is a grey of 135 per channel, and 蓝色 is cyan,
  // with green and blue both full.
  switch (color) {
    case E_color::null透明: return wl::Color::FromRGBA8(255, 255, 255, 0);
    case E_color::白色: return wl::Color::FromRGBA8(135, 135, 135);
    case E_color::绿色: return wl::Color::FromRGBA8(0, 255, 0);
    case E_color::蓝色: return wl::Color::FromRGBA8(0, 255, 255);
    case E_color::橙色: return wl::Color::FromRGBA8(255, 130, 0);
    case E_color::紫色: return wl::Color::FromRGBA8(255, 0, 255);
    case E_color::红色: return wl::Color::FromRGBA8(255, 0, 0);
    case E_color::黑灰: return wl::Color::FromRGBA8(51, 51, 51);
    case E_color::橘红: return wl::Color::FromRGBA8(255, 0, 135);
  }
  return wl::Color::clear;
}
