#pragma once
// The content kit, world half: the pieces templates of things on the stage are built from
// (pictures, triggers, overhead bars, floating text). Pictures are named by resource path (see
// core/ResourcePaths.h). Canvas elements are in content/kit/UiKit.h.
#include <memory>
#include <string>

#include "combat/SpriteBar.h"
#include "core/ResourcePaths.h"
#include "engine/Math.h"

namespace wl {
class BoxCollider2D;
class CircleCollider2D;
class GameObject;
class SpriteRenderer;
class TextMesh;
class Texture;
}  // namespace wl

namespace kit {

// A sprite on `holder` drawn at the sorting order; an empty picture leaves it blank for later.
wl::SpriteRenderer* Sprite(wl::GameObject* holder, const std::string& picture, int order);
wl::SpriteRenderer* Sprite(wl::GameObject* holder, std::shared_ptr<wl::Texture> picture, int order);
// A new child of `parent` carrying such a sprite.
wl::SpriteRenderer* SpriteChild(wl::GameObject* parent, const std::string& name, const std::string& picture, int order);

// Triggers on `holder`: they report contacts but never push.
wl::CircleCollider2D* Trigger(wl::GameObject* holder, float radius);
wl::BoxCollider2D* BoxTrigger(wl::GameObject* holder, wl::Vec2 size);

// World text on a new object named `name` under `parent` (a root when parent is null).
wl::TextMesh* WorldText(wl::GameObject* parent, const std::string& name, float characterSize);

// An overhead health bar "HPtiao": the track at `order` and the left-anchored fill over it,
// with, when `trailing`, a pale second fill "midHptiao" between them that lags behind the first.
struct HealthBar {
  SpriteBar血条* fill;
  SpriteBar血条* trail;  // null without trailing
};
// The fill shows the health bar's art unless another is named (a progress bar).
HealthBar BuildHealthBar(wl::GameObject* parent, wl::Vec3 position, wl::Vec3 scale, int order, bool trailing,
                         const std::string& fillArt = ResourcePaths::kBar血条);

}  // namespace kit
