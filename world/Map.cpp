/*
 * Derives the strip's full width once from the sprite's local width, the scale and the tile count,
 * then checks the camera's distance from the strip every frame.
 */
#include "world/Map.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void Map无限地图::Awake() {
  MapSize = transform().localScale().x;
  MainCamera = wl::GameObject::FindWithTag("MainCamera");
  if (auto* picture = GetComponent<wl::SpriteRenderer>()) MapWidth = picture->LocalBounds().w * MapSize;
  总地图宽度 = MapWidth * static_cast<float>(MapNum);
}

void Map无限地图::LateUpdate() {
  if (!MainCamera) MainCamera = wl::GameObject::FindWithTag("MainCamera");
  // Without a sprite the width stays 0 and there is nothing to jump by.
  if (!MainCamera || 总地图宽度 <= 0) return;
  const float camera = MainCamera->transform().position().x;
  wl::Vec3 at = transform().position();
  // With a strip 30 wide at x 0, a camera at 16 moves it to 30; the next test compares 16 with 15
  // and leaves it there.
  if (camera > at.x + 总地图宽度 / 2) at.x += 总地图宽度;
  if (camera < at.x - 总地图宽度 / 2) at.x -= 总地图宽度;
  transform().SetPosition(at);
}
