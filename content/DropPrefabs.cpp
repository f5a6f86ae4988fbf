#include "content/DropPrefabs.h"

#include "content/DropFeel.h"
#include "content/kit/WorldKit.h"
#include "core/ResourcePaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "items/ItemDrop.h"
#include "items/ItemMapPickup.h"
#include "items/ItemPickup.h"
#include "items/ItemPush.h"
#include "items/ItemShaow.h"
#include "items/ItemThrown.h"

namespace {

constexpr int kGlowOrder = 4;  // drops lie under the bodies that walk over them
constexpr int kIconOrder = 5;
constexpr int kBeamOrder = 19;  // a beam rises over the bodies, under the bars
constexpr float kReadScale = 2.2f;

// Glow, icon and label are set again by every Initialized初始化; the trigger meets the pickup range.
wl::GameObject* BuildDrop() {
  wl::GameObject* root = wl::GameObject::Create("Item掉落物品");
  kit::Trigger(root, 0.2f);
  auto* drop = root->AddComponent<Item掉落管理器导入信息>();
  root->AddComponent<Item拾取物品控制器>();

  // Glow and icon hang under a holder that bobs and draws them large enough to read on a phone.
  wl::GameObject* bob = wl::GameObject::Create("Bob", root);
  bob->transform().SetLocalScale({kReadScale, kReadScale, 1});
  auto* feel = root->AddComponent<DropFeel掉落表现>();
  feel->bob = bob;
  feel->beam = kit::SpriteChild(root, "光柱", ResourcePaths::kItem光柱, kBeamOrder);
  feel->beam->transform().SetLocalPosition({0, 0.55f, 0});
  feel->beam->transform().SetLocalScale({0.9f, 0.9f, 1});
  feel->halo = kit::SpriteChild(bob, "Halo", ResourcePaths::kItem光晕, kGlowOrder);
  feel->halo->transform().SetLocalScale({0.3f, 0.3f, 1});

  wl::SpriteRenderer* glow = kit::SpriteChild(bob, "FX火", ResourcePaths::kItem光晕, kGlowOrder);
  glow->transform().SetLocalScale({0.22f, 0.22f, 1});
  drop->FX火 = glow;
  drop->ItemIcon = kit::SpriteChild(bob, "ItemIcon", Item掉落管理器导入信息::Path_经验球图片, kIconOrder);

  wl::TextMesh* name = kit::WorldText(root, "ItemName", 0.16f);
  name->outlineColor = {0.08f, 0.06f, 0.05f, 0.85f};
  name->transform().SetLocalPosition({0, -0.3f, 0});
  drop->ItemName = name;
  return root;
}

// Collected through its box trigger once it has landed; its icon casts a copy as a shadow.
wl::GameObject* BuildMapItem() {
  wl::GameObject* root = wl::GameObject::Create("Item地图物品");
  kit::BoxTrigger(root, {0.4f, 0.4f});
  root->AddComponent<Item丢出物品>();
  root->AddComponent<Item地图物品碰撞拾取组件>();

  wl::SpriteRenderer* icon = kit::SpriteChild(root, "Icon", ResourcePaths::kItemDD1, kIconOrder);
  icon->transform().SetLocalScale({0.25f, 0.25f, 1});
  wl::SpriteRenderer* shadow = kit::SpriteChild(root, "Shadow", "", kGlowOrder);
  shadow->transform().SetLocalPosition({0, -0.08f, 0});
  shadow->transform().SetLocalScale({0.25f, 0.1f, 1});
  shadow->gameObject().AddComponent<ItemShaow>()->itemsprite = icon;
  return root;
}

}  // namespace

void RegisterDropPrefabs() {
  wl::Resources::RegisterTemplate(Item掉落管理器导入信息::Path_掉落物品, BuildDrop);
  wl::Resources::RegisterTemplate(ItemPush物品丢弃管理器Mgr::Path_地图物品, BuildMapItem);
}
