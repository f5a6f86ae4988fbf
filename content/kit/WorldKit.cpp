/*
 * Adds components to game objects and returns pointers to them, so the caller can go on adjusting
 * what was made. Functions taking a holder put the component on that very object, while those
 * taking a parent create a new object under it first. BuildHealthBar uses both ways: it stacks
 * sprites on and under one bar object, then points a SpriteBar血条 at each fill sprite.
 */
#include "content/kit/WorldKit.h"

#include "core/ResourcePaths.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"

namespace kit {

namespace {
const wl::Color kTrailTint{1, 0.9f, 0.6f, 0.8f};
}  // namespace

wl::SpriteRenderer* Sprite(wl::GameObject* holder, const std::string& picture, int order) {
  auto* sprite = holder->AddComponent<wl::SpriteRenderer>();
  if (!picture.empty()) sprite->SetSprite(picture);
  sprite->sortingOrder = order;
  return sprite;
}

wl::SpriteRenderer* Sprite(wl::GameObject* holder, std::shared_ptr<wl::Texture> picture, int order) {
  auto* sprite = holder->AddComponent<wl::SpriteRenderer>();
  sprite->SetSprite(std::move(picture));
  sprite->sortingOrder = order;
  return sprite;
}

wl::SpriteRenderer* SpriteChild(wl::GameObject* parent, const std::string& name, const std::string& picture,
                                int order) {
  return Sprite(wl::GameObject::Create(name, parent), picture, order);
}

wl::CircleCollider2D* Trigger(wl::GameObject* holder, float radius) {
  auto* trigger = holder->AddComponent<wl::CircleCollider2D>();
  trigger->isTrigger = true;
  trigger->radius = radius;
  return trigger;
}

wl::BoxCollider2D* BoxTrigger(wl::GameObject* holder, wl::Vec2 size) {
  auto* trigger = holder->AddComponent<wl::BoxCollider2D>();
  trigger->isTrigger = true;
  trigger->size = size;
  return trigger;
}

wl::TextMesh* WorldText(wl::GameObject* parent, const std::string& name, float characterSize) {
  auto* text = wl::GameObject::Create(name, parent)->AddComponent<wl::TextMesh>();
  text->characterSize = characterSize;
  return text;
}

HealthBar BuildHealthBar(wl::GameObject* parent, wl::Vec3 position, wl::Vec3 scale, int order, bool trailing,
                         const std::string& fillArt) {
  wl::GameObject* bar = wl::GameObject::Create("HPtiao", parent);
  bar->transform().SetLocalPosition(position);
  bar->transform().SetLocalScale(scale);
  // The track sits on the bar object itself, so the fills, as its children, follow the position
  // and scale set above.
  Sprite(bar, ResourcePaths::kBar底, order);
  wl::SpriteRenderer* trailSprite = nullptr;
  if (trailing) {
    trailSprite = SpriteChild(bar, "midHptiao", ResourcePaths::kBar血条, order + 1);
    trailSprite->color = kTrailTint;
  }
  // With order 10 and trailing, the track is 10, the trail 11 and the fill 12; without trailing
  // the fill takes 11.
  wl::SpriteRenderer* fillSprite = SpriteChild(bar, "Fill", fillArt, order + (trailing ? 2 : 1));
  HealthBar made{bar->AddComponent<SpriteBar血条>(), nullptr};
  made.fill->fill = fillSprite;
  if (trailing) {
    // The bar now carries two components of one type, so tell them apart by the returned pointers,
    // not by a lookup by type.
    made.trail = bar->AddComponent<SpriteBar血条>();
    made.trail->fill = trailSprite;
  }
  return made;
}

}  // namespace kit
