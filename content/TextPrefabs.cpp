/*
 * Builds the floating combat number and the one-line tip, and hands both builders to Resources
 * under the paths TipsMgr declares. Each builder lays out its object first and then adds the
 * component that needs the text it has just made. RegisterTextPrefabs has to run before either
 * path is instantiated.
 */
#include "content/TextPrefabs.h"

#include "combat/PZImageText.h"
#include "combat/TipsMgr.h"
#include "combat/TipsOneKey.h"
#include "content/NumberPop.h"
#include "content/TipFit.h"
#include "content/kit/UiKit.h"
#include "content/kit/WorldKit.h"
#include "core/ResourcePaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UIRect.h"

namespace {

wl::GameObject* BuildNumber() {
  wl::TextMesh* text = kit::WorldText(nullptr, "PZ动态数字ImageText", 0.3f);
  text->sortingOrder = 200;  // over every body and bar
  // The number script and the pop component share this one text, so both act on the same object.
  text->gameObject().AddComponent<PZ动态数字ImageText>()->TipText = text;
  text->gameObject().AddComponent<NumberPop飘字表现>()->text = text;
  return &text->gameObject();
}

wl::GameObject* BuildTip() {
  wl::GameObject* root = &kit::Node("TipsOneKey", nullptr, {0, 0}, {960, 96})->gameObject();
  wl::Image* back = kit::Paint(root, ResourcePaths::kPanel提示底, wl::Color(0.17f, 0.13f, 0.09f, 0.85f));
  back->type = wl::Image::Type::Sliced;
  back->border = {48, 0, 48, 0};  // the strip's ends only
  back->raycastTarget = false;    // a tip never blocks the controls under it

  auto* line = kit::Text<wl::RichLabel>("Tipstext", root, {0, 0}, {0, 0}, "", 40, wl::Color::FromHex("#F2E6CC"));
  // Replaces the zero size given above: the label takes the root's rect, so it follows when TipFit
  // resizes the strip.
  line->rectTransform().StretchToParent();
  line->wrap = false;
  root->AddComponent<TipsOneKey>();
  auto* fit = root->AddComponent<TipFit提示尺寸>();
  fit->label = line;
  fit->strip = root->GetComponent<wl::UIRect>();
  return root;
}

}  // namespace

void RegisterTextPrefabs() {
  wl::Resources::RegisterTemplate(TipsMgr::kPath动态数字, BuildNumber);
  wl::Resources::RegisterTemplate(TipsMgr::kPath飘字提示, BuildTip);
}
