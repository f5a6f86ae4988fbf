#pragma once
// The game test base (a 1920 x 1080 screen), with pictures of known world size to bound cameras.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/game/GameTest.h"

namespace world_test {

class CameraFixture : public wl::test::GameTest {
 protected:
  static constexpr float kAspect = 1920.0f / 1080.0f;

  // A picture `w` x `h` world units centred on `centre`.
  static wl::SpriteRenderer* Picture(float w, float h, wl::Vec2 centre = {}) {
    wl::GameObject* g = wl::GameObject::Create("背景");
    g->transform().SetPosition(wl::Vec3(centre));
    auto* sprite = g->AddComponent<wl::SpriteRenderer>();
    auto texture = wl::Texture::Solid(static_cast<int>(w * 10), static_cast<int>(h * 10), 0xffffffffu);
    texture->pixelsPerUnit = 10;
    sprite->SetSprite(texture);
    return sprite;
  }

  // A camera object with size 5; its other components are added by the caller in the same scope.
  static wl::GameObject* CameraObject(const char* name = "Main Camera") {
    wl::GameObject* g = wl::GameObject::Create(name);
    g->SetTag("MainCamera");
    g->transform().SetPosition({0, 0, -10});
    g->AddComponent<wl::Camera>()->orthographicSize = 5;
    return g;
  }
};

}  // namespace world_test
