/*
 * Collects a frame's shapes into shared vertex and index arrays, cut into batches by texture and
 * clip. Quads, filled rectangles, lines and text all end in Triangles, which asks BatchFor for the
 * batch to extend. Begin must open each frame, since it empties the arrays and the clip stack but
 * keeps their memory. Order of calls is order of drawing, so batches are never rearranged.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Text.h"

namespace wl {

Rect Rect::Intersect(const Rect& o) const {
  float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
  // Rectangles that do not meet give a zero size rather than a negative one.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void DrawList::Begin(int screenWidth, int screenHeight) {
  width_ = screenWidth;
  height_ = screenHeight;
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  clips_.clear();
}

DrawList::Batch& DrawList::BatchFor(const Texture* tex) {
  bool clipped = !clips_.empty();
  Rect clip = clipped ? clips_.back() : Rect{};
  if (!batches_.empty()) {
    // Only the newest batch may grow. Joining an older one with the same texture would move the
    // shape beneath whatever was drawn in between.
    Batch& last = batches_.back();
    if (last.texture == tex && last.clipped == clipped && (!clipped || last.clip == clip)) return last;
  }
  batches_.push_back({tex, clipped, clip, static_cast<int>(indices_.size()), 0, static_cast<int>(vertices_.size()), 0});
  return batches_.back();
}

void DrawList::Triangles(const Texture* tex, std::span<const Vertex> v, std::span<const int> indices) {
  if (v.empty() || indices.empty()) return;
  // This has to come before the insertions, because a new batch takes its first index and first
  // vertex from the current array sizes.
  Batch& b = BatchFor(tex);
  int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), v.begin(), v.end());
  // Callers count indices from their own first vertex; the base shifts them into the shared array,
  // so 0, 1, 2 become 40, 41, 42 after 40 earlier vertices.
  for (int i : indices) indices_.push_back(base + i);
  b.indexCount += static_cast<int>(indices.size());
  b.vertexCount += static_cast<int>(v.size());
}

void DrawList::Quad(const Texture* tex, Rect uv, std::array<Vec2, 4> c, Color tint) {
  if (tint.a <= 0) return;
  const Vertex v[4] = {{c[0], {uv.x, uv.y}, tint},
                       {c[1], {uv.x + uv.w, uv.y}, tint},
                       {c[2], {uv.x + uv.w, uv.y + uv.h}, tint},
                       {c[3], {uv.x, uv.y + uv.h}, tint}};
  static constexpr int kIdx[6] = {0, 1, 2, 0, 2, 3};
  Triangles(tex, v, kIdx);
}

void DrawList::FillRect(Rect r, Color color) {
  Quad(nullptr, {0, 0, 1, 1}, {Vec2{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}}, color);
}

void DrawList::Polyline(std::span<const Vec2> points, float width, Color color, bool closed) {
  Polyline(points, width, width, color, color, closed);
}

// Puts two vertices at every point, one on either side along the joint's mean normal, then joins
// neighbouring pairs with two triangles. A closed line visits its first point again at the end.
void DrawList::Polyline(std::span<const Vec2> points, float startWidth, float endWidth, Color startColor,
                        Color endColor, bool closed) {
  const int n = static_cast<int>(points.size());
  if (n < 2 || (startColor.a <= 0 && endColor.a <= 0)) return;
  // Length along the line decides width and colour, so uneven spacing still fades evenly.
  std::vector<float>& along = lineAlong_;
  along.assign(n, 0);
  for (int i = 1; i < n; ++i) along[i] = along[i - 1] + Vec2::Distance(points[i - 1], points[i]);
  // When all points coincide the length is 0, and dividing by 1 instead keeps t at 0.
  const float total = along.back() > 0 ? along.back() : 1;
  auto dirOf = [&](int from, int to) { return (points[to] - points[from]).Normalized(); };

  std::vector<Vertex>& verts = lineVertices_;
  verts.clear();
  const int count = closed ? n + 1 : n;
  for (int k = 0; k < count; ++k) {
    int i = k % n;
    bool first = k == 0 && !closed, last = k == n - 1 && !closed;
    Vec2 dIn = first ? dirOf(0, 1) : dirOf((i + n - 1) % n, i);
    Vec2 dOut = last ? dirOf(n - 2, n - 1) : dirOf(i, (i + 1) % n);
    Vec2 nIn{-dIn.y, dIn.x}, nOut{-dOut.y, dOut.x};
    Vec2 miter = (nIn + nOut).Normalized();
    // At a full turn back the two normals cancel out, so the outgoing one stands in.
    if (miter == Vec2{}) miter = nOut;
    // Sharp corners would give endless miters; two half-widths is enough to look joined.
    float scale = 1.0f / std::max(0.5f, Vec2::Dot(miter, nOut));
    // The repeated first point of a closed line takes the end width and colour, since along[0]
    // would give it those of the start.
    float t = k == n ? 1.0f : along[i] / total;
    // Dividing by the cosine keeps the width even through a bend: at a right angle the dot is
    // 0.7071 and the half width grows 1.414 times.
    float half = (startWidth + (endWidth - startWidth) * t) * 0.5f * scale;
    Color c = Color::Lerp(startColor, endColor, t);
    verts.push_back({points[i] + miter * half, {0, 0}, c});
    verts.push_back({points[i] - miter * half, {0, 1}, c});
  }
  std::vector<int>& idx = lineIndices_;
  idx.clear();
  for (int k = 0; k + 1 < count; ++k) {
    int a = k * 2;
    // Even indices lie on one side and odd on the other; segment 0 becomes 0, 1, 3 and 0, 3, 2.
    idx.insert(idx.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
  Triangles(nullptr, verts, idx);
}

void DrawList::Text(const TextLayout& layout, Vec2 pos, Color tint, Color outline, float outlinePixels) {
  // Whole pixels keep glyph edges crisp.
  Vec2 o{std::round(pos.x), std::round(pos.y)};
  if (outlinePixels > 0 && outline.a > 0) {
    // Eight copies round each glyph in the rim colour (glyph pages are white shapes).
    const Color rim{outline.r, outline.g, outline.b, outline.a * tint.a};
    // Diagonal steps are shortened to stay about as far out as the straight ones: 2 pixels give
    // round(1.414) = 1 each way.
    const float d = outlinePixels, e = std::round(outlinePixels * 0.7071f);
    for (Vec2 step : {Vec2{d, 0}, Vec2{-d, 0}, Vec2{0, d}, Vec2{0, -d}, Vec2{e, e}, Vec2{-e, e}, Vec2{e, -e}, Vec2{-e, -e}})
      for (const GlyphQuad& g : layout.glyphs) {
        Rect r{g.rect.x + o.x + step.x, g.rect.y + o.y + step.y, g.rect.w, g.rect.h};
        Quad(g.page, g.uv, {Vec2{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}},
             Color{rim.r, rim.g, rim.b, rim.a * g.color.a});
      }
  }
  for (const GlyphQuad& g : layout.glyphs) {
    Rect r{g.rect.x + o.x, g.rect.y + o.y, g.rect.w, g.rect.h};
    Quad(g.page, g.uv, {Vec2{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}}, g.color * tint);
  }
}

void DrawList::PushClip(Rect screen) {
  // Each entry is already cut by those below it, so BatchFor needs to look at the top one only.
  clips_.push_back(clips_.empty() ? screen : clips_.back().Intersect(screen));
}

void DrawList::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

}  // namespace wl
