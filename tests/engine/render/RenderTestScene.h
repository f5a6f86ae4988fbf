#pragma once
// Small scenes for pixel tests: a camera over a known screen size, solid test pictures, and
// frames drawn offscreen through the same painter as the window.
#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace wl::test {

// 200 x 100 pixels, camera at the origin showing 20 x 10 units: 10 pixels per unit, so world
// (x, y) lands on pixel (100 + 10x, 50 + 10y).
constexpr int kW = 200, kH = 100;
constexpr float kPixelsPerUnit = 10;

// Pixels as bytes R, G, B, A in memory (little-endian words).
constexpr uint32_t kRed = 0xFF0000FFu, kGreen = 0xFF00FF00u, kBlue = 0xFFFF0000u, kWhite = 0xFFFFFFFFu;

inline Camera* MakeCamera(Color background = Color::black, Vec3 at = {0, 0, -10}, float size = 5) {
  GameObject* g = GameObject::Create("Camera");
  g->SetTag("MainCamera");
  g->transform().SetPosition(at);
  Camera* c = g->AddComponent<Camera>();
  c->orthographicSize = size;
  c->backgroundColor = background;
  return c;
}

// A picture of one colour covering size x size world units at the test camera's density.
inline std::shared_ptr<Texture> SolidPicture(uint32_t rgba, float size = 2) {
  auto t = Texture::Solid(static_cast<int>(size * kPixelsPerUnit), static_cast<int>(size * kPixelsPerUnit), rgba);
  t->pixelsPerUnit = kPixelsPerUnit;
  return t;
}

inline SpriteRenderer* MakeSprite(std::shared_ptr<Texture> picture, Vec3 at, Color tint = Color::white) {
  GameObject* g = GameObject::Create("Sprite");
  g->transform().SetPosition(at);
  auto* s = g->AddComponent<SpriteRenderer>();
  s->sprite = std::move(picture);
  s->color = tint;
  return s;
}

inline Bitmap Frame() { return Screenshot::Capture(kW, kH); }

inline Vec2 PixelOf(Vec2 world) { return {kW / 2 + world.x * kPixelsPerUnit, kH / 2 + world.y * kPixelsPerUnit}; }

// Channels as 0..255 integers, for readable expectations.
struct Rgb {
  int r, g, b;
};
inline Rgb RgbAt(const Bitmap& image, int x, int y) {
  uint32_t p = image.At(x, y);
  return {static_cast<int>(p & 0xFF), static_cast<int>(p >> 8 & 0xFF), static_cast<int>(p >> 16 & 0xFF)};
}
inline Rgb RgbAtWorld(const Bitmap& image, Vec2 world) {
  Vec2 p = PixelOf(world);
  return RgbAt(image, static_cast<int>(p.x), static_cast<int>(p.y));
}

}  // namespace wl::test
