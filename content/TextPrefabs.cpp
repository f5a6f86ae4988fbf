#include "content/TextPrefabs.h"

#include "combat/PZImageText.h"
#include "combat/TipsMgr.h"
#include "combat/TipsOneKey.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UIRect.h"

namespace {

wl::GameObject* BuildNumber() {
  wl::GameObject* root = wl::GameObject::Create("PZ动态数字ImageText");
  auto* text = root->AddComponent<wl::TextMesh>();
  text->characterSize = 0.24f;
  text->sortingOrder = 200;  // over every body and bar
  root->AddComponent<PZ动态数字ImageText>()->TipText = text;
  return root;
}

wl::GameObject* BuildTip() {
  wl::GameObject* root = wl::GameObject::Create("TipsOneKey");
  root->AddComponent<wl::UIRect>()->SetSizeDelta({960, 96});
  auto* back = root->AddComponent<wl::Image>();
  back->sprite = wl::Resources::TryLoad<wl::Texture>("美术资源/UI/Panel/提示底");
  back->color = back->sprite ? wl::Color::white : wl::Color(0.17f, 0.13f, 0.09f, 0.85f);
  back->type = wl::Image::Type::Sliced;
  back->border = {48, 0, 48, 0};
  back->raycastTarget = false;  // a tip never blocks the controls under it

  wl::GameObject* line = wl::GameObject::Create("Tipstext", root);
  line->AddComponent<wl::UIRect>()->StretchToParent();
  auto* label = line->AddComponent<wl::RichLabel>();
  label->fontSize = 40;
  label->alignment = wl::TextAlignment::MiddleCenter;
  label->wrap = false;
  label->color = wl::Color::FromHex("#F2E6CC");
  root->AddComponent<TipsOneKey>();
  return root;
}

}  // namespace

void RegisterTextPrefabs() {
  wl::Resources::RegisterTemplate(TipsMgr::kPath动态数字, BuildNumber);
  wl::Resources::RegisterTemplate(TipsMgr::kPath飘字提示, BuildTip);
}
