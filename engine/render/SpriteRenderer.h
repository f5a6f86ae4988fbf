#pragma once
// Draws a picture at its transform (position, rotation about z, scale), tinted, optionally mirrored.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Renderable.h"

namespace wl {

class Texture;

class SpriteRenderer : public Renderable {
 public:
  std::shared_ptr<Texture> sprite;  // none: draws nothing
  Color color = Color::white;       // multiplies the picture; alpha blends
  bool flipX = false;
  bool flipY = false;
  // Laid over the picture's shape, its alpha the strength (a white hit flash).
  Color overlay = Color::clear;
  // A rim of this many screen pixels round the picture's shape, drawn under it.
  float outlinePixels = 0;
  Color outlineColor = Color::white;
  // Shifts the picture inside its box, wrapping round (1 = one whole picture), so a surface
  // can scroll its picture without moving.
  Vec2 textureOffset;

  // Loads a picture by resource path; a missing one logs an error once and leaves no sprite.
  void SetSprite(const std::string& path);
  void SetSprite(std::shared_ptr<Texture> texture) { sprite = std::move(texture); }
  // Local-space box of the picture (its world size around the pivot).
  Rect LocalBounds() const;

  void Draw(DrawList& list, const Camera& camera) override;
  bool WorldBounds(Rect& bounds) const override;
};

}  // namespace wl
