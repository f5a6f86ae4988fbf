#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <vector>

#include "engine/WorkerThreads.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/TexelSpans.h"
#include "engine/render/Texture.h"

namespace wl {
namespace {

// A vertex in target space: x right, y DOWN from the top row, v down from the picture's top.
struct P {
  float x, y, u, v;
  uint32_t color;  // bytes R, G, B, A
};

struct Picture {
  const uint32_t* px = nullptr;
  int w = 0, h = 0, pitch = 0;  // pitch in pixels
  bool smooth = false;
  const TexelSpans* spans = nullptr;
};

// Texel index and the weight of the next one for a coordinate in texels, centres at +0.5.
struct Tap {
  int i0, i1;
  uint32_t w1;
};

struct Band {
  uint32_t* px;
  int pitch;
  int x0, y0, x1, y1;  // the clip of the batch within this band, exclusive ends
  // Scratch for one row of a shape, as wide as the target.
  int* columns;
  Tap* taps;
  // Per pixel (width a row), the last shape of the band that writes it opaque: what any shape
  // before it would leave there is overwritten. Shapes count from 1 in band order, 0 is none.
  int* owner;
  int ownerPitch;
  int shape;  // the shape being drawn
};

using pixel::Blend;
using pixel::kWhite;
using pixel::Mix;
using pixel::Modulate;
// Pictures up to this size on each side have their rows measured (see TexelSpans).
constexpr int kMeasuredSize = 512;

inline Tap TapAt(float t, int size) {
  const float c = t - 0.5f;
  const int i = static_cast<int>(std::floor(c));
  const uint32_t w = static_cast<uint32_t>((c - static_cast<float>(i)) * 256.0f);
  return {std::clamp(i, 0, size - 1), std::clamp(i + 1, 0, size - 1), w};
}

inline uint32_t Texel(const Picture& pic, float u, float v) {
  int x = static_cast<int>(u * static_cast<float>(pic.w)), y = static_cast<int>(v * static_cast<float>(pic.h));
  x = std::clamp(x, 0, pic.w - 1);
  y = std::clamp(y, 0, pic.h - 1);
  return pic.px[y * pic.pitch + x];
}

inline uint32_t LerpColor(uint32_t c0, uint32_t c1, uint32_t c2, float w0, float w1, float w2) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    float ch = static_cast<float>(c0 >> shift & 0xFF) * w0 + static_cast<float>(c1 >> shift & 0xFF) * w1 +
               static_cast<float>(c2 >> shift & 0xFF) * w2;
    out |= static_cast<uint32_t>(std::clamp(ch + 0.5f, 0.0f, 255.0f)) << shift;
  }
  return out;
}

// First pixel whose centre lies at or after the edge.
inline int FirstCovered(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }

// An axis-aligned quad of one colour whose uv follows the screen axes (sprites, glyphs, fills).
struct RectShape {
  float left, top, right, bottom;  // target pixels
  float u0, du, v0, dv;            // uv at (left, top) edge, change per pixel
  uint32_t tint;
};

// Corners a, b, c, d run around the quad (DrawList::Quad's order); either a->b is along x or along y.
bool AsRect(const P& a, const P& b, const P& c, const P& d, bool textured, RectShape& out) {
  const bool alongX = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
  const bool alongY = a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y;
  if (!(alongX || alongY) || a.color != b.color || a.color != c.color || a.color != d.color) return false;
  const P& o = alongX ? a : b;   // a corner,
  const P& nx = alongX ? b : c;  // its neighbour along x
  const P& ny = alongX ? d : a;  // and along y
  if (textured && (o.v != nx.v || o.u != ny.u)) return false;
  if (nx.x == o.x || ny.y == o.y) return false;
  out.du = (nx.u - o.u) / (nx.x - o.x);
  out.dv = (ny.v - o.v) / (ny.y - o.y);
  out.left = std::min(o.x, nx.x);
  out.right = std::max(o.x, nx.x);
  out.top = std::min(o.y, ny.y);
  out.bottom = std::max(o.y, ny.y);
  out.u0 = o.u + (out.left - o.x) * out.du;
  out.v0 = o.v + (out.top - o.y) * out.dv;
  out.tint = a.color;
  return true;
}

// The pixels of a rectangle of a band, and for a picture drawn with nearest texels which texel
// column and row each takes.
struct RectPixels {
  int ix0, ix1, iy0, iy1, n;
  const int* col = nullptr;
  bool rising = true;
  bool measured = false;
  // Pixel i reads u * w = c near i = (c / w - u0) / du - origin.
  float origin = 0, perColumn = 0, u0 = 0, perU = 0;

  RectPixels(const Band& band, const RectShape& r) {
    ix0 = std::max(FirstCovered(r.left), band.x0), ix1 = std::min(FirstCovered(r.right), band.x1);
    iy0 = std::max(FirstCovered(r.top), band.y0), iy1 = std::min(FirstCovered(r.bottom), band.y1);
    n = ix1 - ix0;
  }
  bool empty() const { return ix0 >= ix1 || iy0 >= iy1; }
  static bool Scaled(const Picture& pic, const RectShape& r) {
    return std::fabs(std::fabs(r.du) * static_cast<float>(pic.w) - 1) > 0.01f ||
           std::fabs(std::fabs(r.dv) * static_cast<float>(pic.h) - 1) > 0.01f;
  }
  void Columns(const Band& band, const Picture& pic, const RectShape& r) {
    const float w = static_cast<float>(pic.w);
    for (int i = 0; i < n; ++i) {
      const float u = r.u0 + (static_cast<float>(ix0 + i) + 0.5f - r.left) * r.du;
      band.columns[i] = std::clamp(static_cast<int>(u * w), 0, pic.w - 1);
    }
    col = band.columns;
    rising = col[0] <= col[n - 1];
    measured = pic.spans != nullptr;
    origin = static_cast<float>(ix0) + 0.5f - r.left;
    perColumn = 1 / w;
    u0 = r.u0;
    perU = col[0] != col[n - 1] ? 1 / r.du : 0;  // all one column: no guess needed
  }
  // The pixels before the first reading column c or beyond (rising columns), or the pixels
  // reading c or beyond (falling ones, which come first): a guess from the uv of the row put
  // right against the columns themselves, so exactly as they were rounded.
  int Boundary(int c) const {
    const float at = (static_cast<float>(c) * perColumn - u0) * perU - origin;
    int g = at > 0 ? (at < static_cast<float>(n) ? static_cast<int>(at) : n) : 0;
    if (rising) {
      while (g < n && col[g] < c) ++g;
      while (g > 0 && col[g - 1] >= c) --g;
    } else {
      while (g < n && col[g] >= c) ++g;
      while (g > 0 && col[g - 1] < c) --g;
    }
    return g;
  }
  static int TexelRow(const Picture& pic, const RectShape& r, int y) {
    const float v = r.v0 + (static_cast<float>(y) + 0.5f - r.top) * r.dv;
    return std::clamp(static_cast<int>(v * static_cast<float>(pic.h)), 0, pic.h - 1);
  }
  static TexelSpans::Row Span(const Picture& pic, int texelRow) {
    return pic.spans ? pic.spans->row(texelRow) : TexelSpans::Row{0, pic.w, 0, 0};
  }
  // Columns only rise (or only fall) along the row, so the pixels reading texels first..end
  // of it are one range.
  std::pair<int, int> PixelsOf(int first, int end) const {
    if (first >= end) return {n, n};
    if (!measured) return {0, n};  // the whole row of an unmeasured picture
    return rising ? std::pair{Boundary(first), Boundary(end)} : std::pair{Boundary(end), Boundary(first)};
  }
};

// Whether a rectangle writes the pixels it covers opaque, and through which path.
bool OpaqueFill(const Picture* pic, const RectShape& r) { return !pic && r.tint >> 24 == 255; }
bool NearestTexels(const Picture& pic, const RectShape& r) { return !pic.smooth || !RectPixels::Scaled(pic, r); }

// The first pass over a band: each pixel learns the last shape that writes it opaque.
void MarkOpaque(const Band& band, const Picture* pic, const RectShape& r) {
  if (r.tint >> 24 != 255 || (pic && (!pic->spans || !NearestTexels(*pic, r)))) return;
  RectPixels px(band, r);
  if (px.empty()) return;
  if (!pic) {
    for (int y = px.iy0; y < px.iy1; ++y) std::fill_n(band.owner + y * band.ownerPitch + px.ix0, px.n, band.shape);
    return;
  }
  px.Columns(band, *pic, r);
  for (int y = px.iy0; y < px.iy1; ++y) {
    const TexelSpans::Row span = RectPixels::Span(*pic, RectPixels::TexelRow(*pic, r, y));
    const auto [first, end] = px.PixelsOf(span.opaqueFirst, span.opaqueEnd);
    if (first < end) std::fill(band.owner + y * band.ownerPitch + px.ix0 + first,
                               band.owner + y * band.ownerPitch + px.ix0 + end, band.shape);
  }
}

// Pixels first..end of a row blended from texels src[col[i]], tinted, where no later shape
// writes the pixel opaque. An opaque texel replaces the pixel in the blend itself, and only the
// last shape to replace a pixel gets to.
template <bool kTinted>
[[gnu::always_inline]] inline void DrawSpan(uint32_t* row, const int* own, const uint32_t* src, const int* col, int first, int end, int shape,
              uint32_t tint, const pixel::Channels32& tint8) {
  int i = first;
  for (; i + 8 <= end; i += 8) {
    const pixel::Mask8 draw = pixel::Load8(own + i) <= shape;
    if (!pixel::Any(draw)) continue;
    pixel::Pixels8 texels{src[col[i]],     src[col[i + 1]], src[col[i + 2]], src[col[i + 3]],
                          src[col[i + 4]], src[col[i + 5]], src[col[i + 6]], src[col[i + 7]]};
    if (kTinted) texels = pixel::Modulate8(texels, tint8);
    const pixel::Pixels8 dst = pixel::Load8(row + i);
    pixel::Store8(row + i, pixel::Select(draw, pixel::Blend8(dst, texels), dst));
  }
  for (; i < end; ++i)
    if (own[i] <= shape) Blend(row[i], kTinted ? Modulate(src[col[i]], tint) : src[col[i]]);
}

WULIN_PIXEL_LANES void DrawRect(const Band& band, const Picture* pic, const RectShape& r) {
  RectPixels px(band, r);
  if (px.empty()) return;
  const int n = px.n, ix0 = px.ix0;
  if (!pic) {
    for (int y = px.iy0; y < px.iy1; ++y) {
      uint32_t* row = band.px + y * band.pitch + ix0;
      const int* own = band.owner + y * band.ownerPitch + ix0;
      if (OpaqueFill(pic, r)) {
        for (int i = 0; i < n; ++i)
          if (own[i] == band.shape) row[i] = r.tint;
      } else {
        for (int i = 0; i < n; ++i)
          if (own[i] <= band.shape) Blend(row[i], r.tint);
      }
    }
    return;
  }
  const float w = static_cast<float>(pic->w), h = static_cast<float>(pic->h);
  if (!NearestTexels(*pic, r)) {
    Tap* taps = band.taps;
    for (int i = 0; i < n; ++i)
      taps[i] = TapAt((r.u0 + (static_cast<float>(ix0 + i) + 0.5f - r.left) * r.du) * w, pic->w);
    for (int y = px.iy0; y < px.iy1; ++y) {
      const Tap ty = TapAt((r.v0 + (static_cast<float>(y) + 0.5f - r.top) * r.dv) * h, pic->h);
      const uint32_t* top = pic->px + ty.i0 * pic->pitch;
      const uint32_t* bottom = pic->px + ty.i1 * pic->pitch;
      uint32_t* row = band.px + y * band.pitch + ix0;
      const int* own = band.owner + y * band.ownerPitch + ix0;
      for (int i = 0; i < n; ++i) {
        if (own[i] > band.shape) continue;
        const Tap& tx = taps[i];
        const uint32_t texel = Mix(Mix(top[tx.i0], top[tx.i1], tx.w1), Mix(bottom[tx.i0], bottom[tx.i1], tx.w1), ty.w1);
        Blend(row[i], Modulate(texel, r.tint));
      }
    }
    return;
  }
  px.Columns(band, *pic, r);
  const int* col = px.col;
  const pixel::Channels32 tint8 = pixel::Widen(pixel::Pixels8{} + r.tint);
  for (int y = px.iy0; y < px.iy1; ++y) {
    const int texelRow = RectPixels::TexelRow(*pic, r, y);
    const TexelSpans::Row span = RectPixels::Span(*pic, texelRow);
    const auto [first, end] = px.PixelsOf(span.first, span.end);
    if (first >= end) continue;
    const uint32_t* src = pic->px + texelRow * pic->pitch;
    uint32_t* row = band.px + y * band.pitch + ix0;
    const int* own = band.owner + y * band.ownerPitch + ix0;
    if (r.tint == kWhite) DrawSpan<false>(row, own, src, col, first, end, band.shape, r.tint, tint8);
    else DrawSpan<true>(row, own, src, col, first, end, band.shape, r.tint, tint8);
  }
}

// Any triangle: edge functions at pixel centres, uv and colour interpolated linearly.
void Triangle(const Band& band, const Picture* pic, const P& p0, P p1, P p2) {
  float area = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
  if (area == 0) return;
  if (area < 0) {
    std::swap(p1, p2);
    area = -area;
  }
  const int ix0 = std::max(FirstCovered(std::min({p0.x, p1.x, p2.x})), band.x0);
  const int ix1 = std::min(FirstCovered(std::max({p0.x, p1.x, p2.x})), band.x1);
  const int iy0 = std::max(FirstCovered(std::min({p0.y, p1.y, p2.y})), band.y0);
  const int iy1 = std::min(FirstCovered(std::max({p0.y, p1.y, p2.y})), band.y1);
  if (ix0 >= ix1 || iy0 >= iy1) return;
  const bool flat = p0.color == p1.color && p0.color == p2.color;
  const float inv = 1.0f / area;
  // Edge function of the edge from a to b at point (x, y): positive inside.
  struct Edge {
    float dx, dy, c;
    float At(float x, float y) const { return dx * y - dy * x + c; }
  };
  const auto edge = [](const P& a, const P& b) {
    Edge e{b.x - a.x, b.y - a.y, 0};
    e.c = -(e.dx * a.y - e.dy * a.x);
    return e;
  };
  // e0 at p0 equals the area: each weight is positive inside and 1 at its own corner.
  const Edge e0 = edge(p1, p2), e1 = edge(p2, p0), e2 = edge(p0, p1);
  for (int y = iy0; y < iy1; ++y) {
    const float cy = static_cast<float>(y) + 0.5f;
    uint32_t* row = band.px + y * band.pitch;
    const int* own = band.owner + y * band.ownerPitch;
    for (int x = ix0; x < ix1; ++x) {
      if (own[x] > band.shape) continue;
      const float cx = static_cast<float>(x) + 0.5f;
      const float w0 = e0.At(cx, cy), w1 = e1.At(cx, cy), w2 = e2.At(cx, cy);
      if (w0 < 0 || w1 < 0 || w2 < 0) continue;
      // A pixel exactly on an edge shared by two triangles belongs to one of them only (the
      // edge runs the other way in its neighbour).
      const auto owns = [](const Edge& e, float w) { return w > 0 || e.dy < 0 || (e.dy == 0 && e.dx > 0); };
      if (!owns(e0, w0) || !owns(e1, w1) || !owns(e2, w2)) continue;
      const float b0 = w0 * inv, b1 = w1 * inv, b2 = 1 - b0 - b1;
      const uint32_t tint = flat ? p0.color : LerpColor(p0.color, p1.color, p2.color, b0, b1, b2);
      if (!pic) {
        Blend(row[x], tint);
      } else {
        const float u = p0.u * b0 + p1.u * b1 + p2.u * b2, v = p0.v * b0 + p1.v * b1 + p2.v * b2;
        Blend(row[x], Modulate(Texel(*pic, u, v), tint));
      }
    }
  }
}

Picture PictureOf(const Texture* t) {
  Picture p;
  if (!t || t->width() <= 0 || t->height() <= 0) return p;
  const Bitmap& image = t->image();
  p.px = image.pixels.data();
  p.w = image.width;
  p.h = image.height;
  p.pitch = image.width;
  p.smooth = t->smoothScaling;
  // Glyph pages change with every new glyph and gain little: measuring them is not worth it.
  if (p.w <= kMeasuredSize && p.h <= kMeasuredSize) p.spans = &TexelSpans::Of(*t);
  return p;
}

// One thing to draw: a rectangle or a triangle of a batch, with its rows for sorting into bands.
// What the bands need of a batch, side by side: its picture (none for solid colour) and clip.
struct BatchInfo {
  const Picture* picture;
  std::array<int, 4> clip;  // pixels x0, y0, x1, y1 (exclusive ends)
};

struct Prim {
  const BatchInfo* batch;
  int firstIndex;  // of the triangle; unused for rectangles
  bool isRect;
  RectShape rect;
};

// A run of batches prepared on one thread: its shapes in drawing order, and per band the shapes
// reaching it and a guess of their pixels, to hand the costliest bands out first.
struct Chunk {
  int firstBatch = 0, endBatch = 0;
  std::vector<Prim> prims;
  std::vector<std::vector<int>> bands;
  std::vector<int64_t> cost;
};

// A frame being drawn: what Draw prepares and the bands read.
struct Frame {
  const DrawList* list = nullptr;
  uint32_t clearColor = 0;
  uint32_t* pixels = nullptr;
  int width = 0, height = 0, pitch = 0, bandCount = 0, rowsPerBand = 0;
  std::vector<P> points;
  std::vector<Picture> pictures;  // a batch's
  std::vector<BatchInfo> batches;
  std::vector<Chunk> chunks;
  std::vector<int> bandOrder;  // costliest first
  std::vector<int64_t> bandCost;
  // Each band's row scratch (see Band), width entries a band: bands write only their own.
  mutable std::vector<int> columns;
  mutable std::vector<Tap> taps;
  mutable std::vector<int> owner;  // see Band, width entries a row
};

// Points and shapes of a chunk's batches, sorted into bands.
void PrepareChunk(Frame& f, Chunk& chunk) {
  const DrawList& list = *f.list;
  const float h = static_cast<float>(f.height);
  const auto& indices = list.indices();
  chunk.prims.clear();
  chunk.bands.resize(static_cast<size_t>(f.bandCount));
  for (auto& b : chunk.bands) b.clear();
  chunk.cost.assign(static_cast<size_t>(f.bandCount), 0);
  const auto file = [&](const Prim& prim, float top, float bottom, float left, float right) {
    if (bottom < -1 || top > h + 1) return;
    const int first = std::clamp(static_cast<int>(top - 1) / f.rowsPerBand, 0, f.bandCount - 1);
    const int last = std::clamp(static_cast<int>(bottom + 1) / f.rowsPerBand, 0, f.bandCount - 1);
    const int64_t width = static_cast<int64_t>(std::clamp(right - left, 1.0f, static_cast<float>(f.width)));
    const int k = static_cast<int>(chunk.prims.size());
    chunk.prims.push_back(prim);
    for (int b = first; b <= last; ++b) {
      chunk.bands[b].push_back(k);
      chunk.cost[b] += width * f.rowsPerBand + 64;
    }
  };
  for (int bi = chunk.firstBatch; bi < chunk.endBatch; ++bi) {
    const DrawList::Batch& batch = list.batches()[bi];
    if (batch.texture && !f.pictures[bi].px) continue;
    for (int i = batch.firstVertex; i < batch.firstVertex + batch.vertexCount; ++i) {
      const Vertex& v = list.vertices()[i];
      f.points[i] = {v.pos.x, h - v.pos.y, v.uv.x, 1.0f - v.uv.y, v.color.ToRGBA8()};
    }
    const int end = batch.firstIndex + batch.indexCount;
    for (int i = batch.firstIndex; i + 2 < end; i += 3) {
      const P& a = f.points[indices[i]];
      const P& b = f.points[indices[i + 1]];
      const P& c = f.points[indices[i + 2]];
      // Two triangles sharing the diagonal a-c form a quad a, b, c, d.
      Prim prim{&f.batches[bi], i, false, {}};
      if (i + 5 < end && indices[i + 3] == indices[i] && indices[i + 4] == indices[i + 2] &&
          AsRect(a, b, c, f.points[indices[i + 5]], batch.texture != nullptr, prim.rect)) {
        prim.isRect = true;
        file(prim, prim.rect.top, prim.rect.bottom, prim.rect.left, prim.rect.right);
        i += 3;
        continue;
      }
      file(prim, std::min({a.y, b.y, c.y}), std::max({a.y, b.y, c.y}), std::min({a.x, b.x, c.x}),
           std::max({a.x, b.x, c.x}));
    }
  }
}

// The band of a shape of the frame: the band's rows within the batch's clip; false when none.
bool BandFor(const Frame& f, const Prim& prim, int bandIndex, int shape, Band& band) {
  const int bandTop = bandIndex * f.rowsPerBand, bandBottom = std::min(f.height, bandTop + f.rowsPerBand);
  band = {f.pixels, f.pitch, 0, bandTop, f.width, bandBottom, f.columns.data() + bandIndex * f.width,
          f.taps.data() + bandIndex * f.width, f.owner.data(), f.width, shape};
  const std::array<int, 4>& clip = prim.batch->clip;
  band.x0 = std::max(band.x0, clip[0]);
  band.y0 = std::max(band.y0, clip[1]);
  band.x1 = std::min(band.x1, clip[2]);
  band.y1 = std::min(band.y1, clip[3]);
  return band.x0 < band.x1 && band.y0 < band.y1;
}

void DrawBand(const Frame& f, int bandIndex) {
  const int bandTop = bandIndex * f.rowsPerBand, bandBottom = std::min(f.height, bandTop + f.rowsPerBand);
  const auto& indices = f.list->indices();
  for (int y = bandTop; y < bandBottom; ++y) {
    std::fill_n(f.pixels + y * f.pitch, f.width, f.clearColor);
    std::fill_n(f.owner.data() + y * f.width, f.width, 0);
  }
  Band band;
  int shape = 0;
  for (const Chunk& chunk : f.chunks)
    for (int k : chunk.bands[bandIndex]) {
      const Prim& prim = chunk.prims[k];
      ++shape;
      if (prim.isRect && BandFor(f, prim, bandIndex, shape, band)) MarkOpaque(band, prim.batch->picture, prim.rect);
    }
  shape = 0;
  for (const Chunk& chunk : f.chunks)
    for (int k : chunk.bands[bandIndex]) {
      const Prim& prim = chunk.prims[k];
      if (!BandFor(f, prim, bandIndex, ++shape, band)) continue;
      if (prim.isRect) {
        DrawRect(band, prim.batch->picture, prim.rect);
      } else {
        Triangle(band, prim.batch->picture, f.points[indices[prim.firstIndex]], f.points[indices[prim.firstIndex + 1]],
                 f.points[indices[prim.firstIndex + 2]]);
      }
    }
}

// A batch's picture through a small cache of this frame's textures: a crowd's batches take
// turns between a few pictures.
class PictureCache {
 public:
  void Clear() {
    for (Entry& e : entries_) e.id = 0;
  }
  const Picture& Of(const Texture& t) {
    Entry& e = entries_[t.id() % kEntries];
    if (e.id != t.id()) e = {t.id(), PictureOf(&t)};
    return e.picture;
  }

 private:
  static constexpr size_t kEntries = 64;
  struct Entry {
    uint64_t id = 0;
    Picture picture;
  };
  Entry entries_[kEntries];
};

}  // namespace

void SoftwareRasterizer::Draw(const DrawList& list, uint32_t clearColor, uint32_t* pixels, int width, int height,
                              int pitch) {
  // Main thread only: the scratch lists are reused every frame.
  static Frame f;
  static PictureCache pictures;
  WorkerThreads& workers = WorkerThreads::Get();
  f.list = &list;
  f.clearColor = clearColor;
  f.pixels = pixels;
  f.width = width;
  f.height = height;
  f.pitch = pitch;
  // Three bands a thread share the work out evenly; bands of at most 32 rows keep their pixels
  // in a core's cache.
  f.bandCount = std::clamp(std::max(height / 32, workers.threadCount() * 3), 1, std::max(1, height / 16));
  f.rowsPerBand = (height + f.bandCount - 1) / f.bandCount;
  f.columns.resize(static_cast<size_t>(f.bandCount) * width);
  f.taps.resize(static_cast<size_t>(f.bandCount) * width);
  f.owner.resize(static_cast<size_t>(height) * width);

  // Pictures here: their measured rows are cached for the whole program, on this thread only.
  const auto& batches = list.batches();
  pictures.Clear();
  f.pictures.resize(batches.size());
  f.batches.resize(batches.size());
  const float h = static_cast<float>(height);
  for (size_t bi = 0; bi < batches.size(); ++bi) {
    const DrawList::Batch& batch = batches[bi];
    f.pictures[bi] = batch.texture ? pictures.Of(*batch.texture) : Picture{};
    f.batches[bi] = {batch.texture ? &f.pictures[bi] : nullptr, {0, 0, width, height}};
    if (batch.clipped)  // rounded as the window painter rounds its clip rectangle
      f.batches[bi].clip = {static_cast<int>(std::lround(batch.clip.x)), static_cast<int>(std::lround(h - batch.clip.yMax())),
                     static_cast<int>(std::lround(batch.clip.xMax())), static_cast<int>(std::lround(h - batch.clip.y))};
  }

  // Runs of batches of about the same number of triangles, two a thread, prepared on the threads.
  const int chunkCount = std::clamp(static_cast<int>(list.indices().size() / 3 / 512), 1, workers.threadCount() * 2);
  f.chunks.resize(static_cast<size_t>(chunkCount));
  const size_t perChunk = list.indices().size() / chunkCount + 1;
  size_t bi = 0;
  for (int c = 0; c < chunkCount; ++c) {
    f.chunks[c].firstBatch = static_cast<int>(bi);
    while (bi < batches.size() && (c == chunkCount - 1 || static_cast<size_t>(batches[bi].firstIndex) < perChunk * (c + 1)))
      ++bi;
    f.chunks[c].endBatch = static_cast<int>(bi);
  }
  f.points.resize(list.vertices().size());
  // One reference captured: the jobs fit in std::function without an allocation every frame.
  const std::function<void(int)> prepare = [&frame = f](int c) { PrepareChunk(frame, frame.chunks[c]); };
  workers.Run(chunkCount, prepare);

  // The costliest bands first, so the last ones to finish are short.
  f.bandCost.assign(static_cast<size_t>(f.bandCount), 0);
  for (const Chunk& chunk : f.chunks)
    for (int b = 0; b < f.bandCount; ++b) f.bandCost[b] += chunk.cost[b];
  f.bandOrder.resize(static_cast<size_t>(f.bandCount));
  for (int b = 0; b < f.bandCount; ++b) f.bandOrder[b] = b;
  std::sort(f.bandOrder.begin(), f.bandOrder.end(), [](int a, int b) {
    return f.bandCost[a] != f.bandCost[b] ? f.bandCost[a] > f.bandCost[b] : a < b;
  });
  const std::function<void(int)> draw = [&frame = f](int part) { DrawBand(frame, frame.bandOrder[part]); };
  workers.Run(f.bandCount, draw);
}

}  // namespace wl
