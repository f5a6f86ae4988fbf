/*
 * Supplies the parts from which effect templates are put together: EffectRoot makes the object,
 * and the other functions each add one feature to the root they are given.
 */
#include "content/kit/EffectKit.h"

#include "content/kit/WorldKit.h"
#include "core/AutoobjectPoolPusbDestory.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "projectiles/BulletDamge.h"

namespace kit {

wl::GameObject* EffectRoot(const std::string& path) {
  // "a/b/Fire" gives "Fire". Without a slash, rfind returns npos, and adding 1 wraps to 0, so the
  // whole path becomes the name.
  wl::GameObject* root = wl::GameObject::Create(path.substr(path.rfind('/') + 1));
  root->AddComponent<wl::Rigidbody2D>()->bodyType = wl::BodyType::Kinematic;
  return root;
}

void Lifetime(wl::GameObject* root, float seconds) {
  root->AddComponent<AutoobjectPoolPusbDestory自动销毁回收>()->lifeTime = seconds;
}

void EffectPicture(wl::GameObject* root, const std::string& picture, float scale) {
  SpriteChild(root, "Sprite", picture, kProjectileOrder)->transform().SetLocalScale({scale, scale, 1});
}

void Carrier(wl::GameObject* root, E_弹道伤害持续类型 duration) {
  root->AddComponent<BulletDamge>()->E_弹道伤害持续类型 = duration;
}

}  // namespace kit
