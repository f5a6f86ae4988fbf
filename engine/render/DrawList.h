#pragma once
// A frame's drawing as triangles in screen pixels (origin bottom-left, y up), batched by texture
// and clip. Built by renderables, replayed by a painter onto a window or an offscreen surface.
#include <array>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Color.h"

namespace wl {

class Texture;
struct TextLayout;

// Pixels, origin bottom-left, y up (or 0..1 fractions where a field says so).
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  float xMax() const { return x + w; }
  float yMax() const { return y + h; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  bool Overlaps(const Rect& o) const { return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax(); }
  Rect Intersect(const Rect& o) const;
  constexpr bool operator==(const Rect&) const = default;
};

// uv: 0..1 over the texture, origin bottom-left (v = 1 is the top row of the picture).
struct Vertex {
  Vec2 pos;
  Vec2 uv;
  Color color;
};

class DrawList {
 public:
  struct Batch {
    const Texture* texture;  // null: solid colour
    bool clipped;
    Rect clip;
    int firstIndex;
    int indexCount;
    // The batch's own vertices: triangles only ever index vertices added with them.
    int firstVertex;
    int vertexCount;
  };

  // Everything drawn is limited to this screen size (the painter's target).
  void Begin(int screenWidth, int screenHeight);
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }

  void Triangles(const Texture* tex, std::span<const Vertex> v, std::span<const int> indices);
  // Corners in order bottom-left, bottom-right, top-right, top-left; uv rect maps onto them.
  void Quad(const Texture* tex, Rect uv, std::array<Vec2, 4> screenCorners, Color tint);
  void FillRect(Rect screen, Color color);
  void Polyline(std::span<const Vec2> points, float width, Color color, bool closed = false);
  // Width and colour run linearly from the first point to the last.
  void Polyline(std::span<const Vec2> points, float startWidth, float endWidth, Color startColor, Color endColor,
                bool closed = false);
  // screenPos is the layout's anchor point (see TextStyle::alignment).
  // With outlinePixels, a rim of that width in `outline` is drawn round every glyph first.
  void Text(const TextLayout& layout, Vec2 screenPos, Color tint, Color outline = Color::clear,
            float outlinePixels = 0);

  void PushClip(Rect screen);  // intersected with the current clip
  void PopClip();

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  Batch& BatchFor(const Texture* tex);

  int width_ = 0, height_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Batch> batches_;
  std::vector<Rect> clips_;
  // Polyline scratch, kept to spare allocations every frame.
  std::vector<float> lineAlong_;
  std::vector<Vertex> lineVertices_;
  std::vector<int> lineIndices_;
};

}  // namespace wl
