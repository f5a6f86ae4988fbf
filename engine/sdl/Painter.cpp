/*
 * Turns a DrawList into SDL geometry calls in several passes over shared per-frame buffers. Paint
 * first finds a texture for each batch, either a place on an atlas page or a copy of its own,
 * converts the vertices to SDL's top-down coordinates, trims quads and joins neighbouring batches
 * into runs. Next it marks hidden shapes in keep_ and picks a clear colour, and last it submits
 * the runs in list order. vertices_ and keep_ run parallel to the list's vertices and indices, so
 * the list's own indices stay valid throughout. Textures last across frames until their picture is
 * released.
 */
#include "engine/sdl/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace wl {
namespace {
constexpr int kPageSize = 2048;
// Enemy, item and effect pictures are at most a few hundred pixels; ground tiles and glyph
// pages are bigger and have pages of their own already.
constexpr int kLargestPacked = 512;

// SDL's software renderer draws a quad that lines up with the screen as a copy between whole
// pixels, so a quad cut down at a fraction of a pixel would land shifted.
bool CutsQuadsExactly(SDL_Renderer* renderer) {
  // A renderer that cannot be queried counts as inexact, which turns both trimming and culling
  // off.
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
}

// Takes the smallest of the wanted size and the renderer's limits: limits of 1024 by 4096 give
// pages of 1024.
int PageSizeOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return kPageSize;
  int size = kPageSize;  // 0: no limit
  if (info.max_texture_width > 0) size = std::min(size, info.max_texture_width);
  if (info.max_texture_height > 0) size = std::min(size, info.max_texture_height);
  return size;
}

// Repeating or mirrored uv would reach the neighbours on a page.
bool InUnitSquare(std::span<const Vertex> vertices) {
  return std::all_of(vertices.begin(), vertices.end(),
                     [](const Vertex& v) { return v.uv.x >= 0 && v.uv.x <= 1 && v.uv.y >= 0 && v.uv.y <= 1; });
}
}  // namespace

// The listener holds this, so the painter must stay at one address and has to unregister before it
// dies.
Painter::Painter(SDL_Renderer* renderer)
    : renderer_(renderer), exactQuads_(CutsQuadsExactly(renderer)), atlas_(PageSizeOf(renderer), kLargestPacked) {
  releaseListener_ = Texture::AddReleaseListener([this](uint64_t id) { Release(id); });
}

Painter::~Painter() {
  // Comes first, so that no release can reach the maps once their textures are being destroyed.
  Texture::RemoveReleaseListener(releaseListener_);
  for (auto& [id, copy] : copies_) SDL_DestroyTexture(copy.texture);
  for (SDL_Texture* page : pages_)
    if (page) SDL_DestroyTexture(page);
}

// A picture can be in both places at once: drawn with plain uv it comes from a page, with
// repeating uv from its own copy. So both are dropped.
void Painter::Release(uint64_t id) {
  if (auto it = copies_.find(id); it != copies_.end()) {
    SDL_DestroyTexture(it->second.texture);
    copies_.erase(it);
  }
  atlas_.Release(id);
  atlasPictures_.erase(id);
}

// Returns the picture's own texture, made on first use and uploaded again when the version has
// moved on. The pointer stays good while other entries are added, since unordered_map does not
// move its elements, but not after Release. Null when SDL cannot make the texture.
Painter::Copy* Painter::OwnCopy(const Texture& texture) {
  const Bitmap& image = texture.image();
  auto it = copies_.find(texture.id());
  if (it == copies_.end()) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!t) {
      Log::Error("Picture cannot be sent to the renderer: " + texture.path() + " (" + SDL_GetError() + ")");
      return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // One version behind on purpose, so the check below does the first upload too.
    it = copies_.emplace(texture.id(), Copy{t, texture.version() - 1, {}}).first;
    it->second.opaque = TextureAtlas::OpaqueUv(image);
  } else if (it->second.version != texture.version()) {
    // Pictures edited in place (glyph pages as they grow) change too often to search again.
    it->second.opaque = {};
  }
  if (it->second.version != texture.version()) {
    SDL_UpdateTexture(it->second.texture, nullptr, image.pixels.data(), image.width * 4);
    it->second.version = texture.version();
  }
  return &it->second;
}

// Makes pages on demand. After a failure the slot stays null, so the next call tries again and
// SourceFor meanwhile falls back to the picture's own copy.
SDL_Texture* Painter::AtlasPage(int page) {
  if (page >= static_cast<int>(pages_.size())) pages_.resize(static_cast<size_t>(page) + 1, nullptr);
  if (!pages_[page]) {
    const int size = atlas_.pageSize();
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size, size);
    if (!t) {
      Log::Error(std::string("Atlas page cannot be made: ") + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // A new texture's pixels are undefined, so the page starts out fully transparent.
    const std::vector<uint32_t> clear(static_cast<size_t>(size) * size, 0);  // once per page
    SDL_UpdateTexture(t, nullptr, clear.data(), size * 4);
    pages_[page] = t;
  }
  return pages_[page];
}

// Tries the atlas first and falls through to a texture of the picture's own when the atlas is off,
// the uv leaves 0 to 1, the picture does not fit or the page cannot be made. False means the batch
// cannot be drawn, as with an empty picture.
bool Painter::SourceFor(const Texture& texture, bool inUnitSquare, Source& out) {
  const Bitmap& image = texture.image();
  if (image.width <= 0 || image.height <= 0) return false;
  if (atlasOn_ && inUnitSquare && atlas_.Fits(image.width, image.height)) {
    auto known = atlasPictures_.find(texture.id());
    if (known != atlasPictures_.end() && (known->second.width != image.width || known->second.height != image.height)) {
      atlas_.Release(texture.id());  // resized in place: packed anew
      atlasPictures_.erase(known);
      known = atlasPictures_.end();
    }
    const TextureAtlas::Place place = atlas_.Find(texture.id(), image.width, image.height);
    if (SDL_Texture* page = AtlasPage(place.page)) {
      if (known == atlasPictures_.end())
        known = atlasPictures_.emplace(texture.id(), Packed{texture.version() - 1, image.width, image.height, {}, {}}).first;
      // Reached for new pictures and for ones edited in place. Both rectangles are measured again
      // along with the upload, as stale ones would trim or hide the wrong pixels.
      if (known->second.version != texture.version()) {
        known->second.visible = TextureAtlas::VisibleUv(image);
        known->second.opaque = TextureAtlas::OpaqueUv(image);
        TextureAtlas::Extrude(image, extruded_);
        constexpr int g = TextureAtlas::kGutter;
        // place names the picture's own corner, so the upload begins one gutter up and left of it.
        // Linear filtering at the picture's edge then reads the gutter and not a neighbour.
        const SDL_Rect cell{place.x - g, place.y - g, image.width + 2 * g, image.height + 2 * g};
        SDL_UpdateTexture(page, &cell, extruded_.data(), cell.w * 4);
        known->second.version = texture.version();
      }
      // Turns page pixels into page uv. On a 2048 page, a picture 256 wide at x 512 gets u0 0.25
      // and du 0.125, so its u of 0.5 lands at 0.3125.
      const float s = 1.0f / static_cast<float>(atlas_.pageSize());
      // The two rectangles are pointed to inside the map entry, so they are good until that entry
      // is erased. Without exact quads visible stays null, which is what keeps Paint from
      // trimming.
      out = {page, static_cast<float>(place.x) * s, static_cast<float>(place.y) * s,
             static_cast<float>(image.width) * s, static_cast<float>(image.height) * s,
             exactQuads_ ? &known->second.visible : nullptr, &known->second.opaque};
      return true;
    }
  }
  Copy* own = OwnCopy(texture);
  if (!own) return false;
  out = {own->texture, 0, 0, 1, 1, nullptr, &own->opaque};
  return true;
}

// A small table with one slot per hash value. The result points into the slot, and a later call
// may overwrite it, so the caller copies it at once. Two pictures on one slot only cost another
// SourceFor. Failures are remembered as well.
const Painter::Source* Painter::FrameSourceFor(const Texture& texture, bool inUnitSquare) {
  // The shift is done before the xor: address 0x1230 gives 291, hence slot 35, or slot 34 when the
  // uv stays in the unit square.
  KnownSource& known = known_[(reinterpret_cast<uintptr_t>(&texture) >> 4 ^ (inUnitSquare ? 1 : 0)) % known_.size()];
  if (known.texture != &texture || known.inUnitSquare != inUnitSquare) {
    known.texture = &texture;
    known.inUnitSquare = inUnitSquare;
    known.found = SourceFor(texture, inUnitSquare, known.source);
  }
  return known.found ? &known.source : nullptr;
}

namespace {
// DrawList::Quad's corners: uv rect corners in order, one tint, a parallelogram (any affine
// placement), so a part of it is the same affine map over a smaller box.
struct QuadShape {
  const Vertex* corners;
  Vec2 lo, hi;  // uv at corners 0 and 2
  Vec2 ex, ey;  // corner 0 to corners 1 and 3
};
// Accepts only the index pattern a, a+1, a+2, a, a+2, a+3. The caller must make sure that six
// indices are there from first on. out is written only on success.
bool AsQuad(const DrawList& list, int first, QuadShape& out) {
  const std::vector<int>& idx = list.indices();
  const int a = idx[first];
  if (idx[first + 1] != a + 1 || idx[first + 2] != a + 2 || idx[first + 3] != a || idx[first + 4] != a + 2 ||
      idx[first + 5] != a + 3)
    return false;
  const Vertex* q = list.vertices().data() + a;
  const Vec2 lo = q[0].uv, hi = q[2].uv;
  // Mirrored and empty uv rects are turned away here, so PartOf can divide by the uv extent
  // without meeting zero.
  if (q[1].uv != Vec2{hi.x, lo.y} || q[3].uv != Vec2{lo.x, hi.y} || !(hi.x > lo.x) || !(hi.y > lo.y)) return false;
  if (q[1].color != q[0].color || q[2].color != q[0].color || q[3].color != q[0].color) return false;
  const Vec2 ex = q[1].pos - q[0].pos, ey = q[3].pos - q[0].pos;
  const Vec2 off = q[2].pos - (q[0].pos + ex + ey);
  // The tolerance grows with the quad: for edges of 100 and 50 pixels, the fourth corner may be
  // off by 0.15.
  if (std::fabs(off.x) + std::fabs(off.y) > 1e-3f * (std::fabs(ex.x) + std::fabs(ex.y) + std::fabs(ey.x) + std::fabs(ey.y)))
    return false;
  out = {q, lo, hi, ex, ey};
  return true;
}

// The part of a quad's uv rect inside a box: its uv and where it lies as fractions of the quad.
struct QuadPart {
  float u[2], v[2], fx[2], fy[2];
};
// Intersects in uv and then rescales to the quad. With quad u from 0.5 to 1 and a box from 0 to
// 0.75, u becomes 0.5 to 0.75 and fx 0 to 0.5. A box that merely touches the edge counts as
// outside.
bool PartOf(const QuadShape& quad, const Rect& box, QuadPart& out) {
  const Vec2 lo = quad.lo, hi = quad.hi;
  out.u[0] = std::max(lo.x, box.x), out.u[1] = std::min(hi.x, box.xMax());
  out.v[0] = std::max(lo.y, box.y), out.v[1] = std::min(hi.y, box.yMax());
  if (out.u[1] <= out.u[0] || out.v[1] <= out.v[0]) return false;
  for (int k = 0; k < 2; ++k) {
    out.fx[k] = (out.u[k] - lo.x) / (hi.x - lo.x);
    out.fy[k] = (out.v[k] - lo.y) / (hi.y - lo.y);
  }
  return true;
}
}  // namespace

// quad is filled in only when count is 6; a lone triangle leaves its corners null.
struct Painter::Shape {
  int first, count;  // indices: 6 for a quad, 3 for a lone triangle
  QuadShape quad;
};

// Overwrites vertices that Paint has just converted, so it must run after that loop. It steps six
// indices at a time from the batch's start; a group that is not a quad in that step is left whole.
void Painter::TrimQuads(const DrawList& list, const DrawList::Batch& b, const Source& source, float height) {
  const Rect& shows = *source.visible;
  for (int i = b.firstIndex; i + 5 < b.firstIndex + b.indexCount; i += 6) {
    QuadShape quad;
    if (!AsQuad(list, i, quad)) continue;
    const Vec2 lo = quad.lo, hi = quad.hi;
    if (shows.x <= lo.x && shows.xMax() >= hi.x && shows.y <= lo.y && shows.yMax() >= hi.y) continue;  // all of it shows
    SDL_Vertex* out = vertices_.data() + list.indices()[i];
    QuadPart part;
    if (!PartOf(quad, shows, part)) {  // none of it shows
      // Pulling the corners onto one point leaves no area to fill and keeps the index count
      // unchanged. Cull later drops such a shape as empty.
      for (int k = 1; k < 4; ++k) out[k].position = out[0].position;
      continue;
    }
    // Which end of the part each corner takes, in the order AsQuad checked. A quad 100 wide at x
    // 10 with u from 0 to 1, showing 0.25 to 0.75, gets its corners at x 35 and 85.
    constexpr int kCorner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) {
      const int x = kCorner[k][0], y = kCorner[k][1];
      const Vec2 p = quad.corners[0].pos + quad.ex * part.fx[x] + quad.ey * part.fy[y];
      out[k].position = {p.x, height - p.y};
      out[k].tex_coord = {source.u0 + part.u[x] * source.du, source.v0 + (1.0f - part.v[y]) * source.dv};
    }
  }
}

// Flipping y swaps the edges: on a screen 600 high, a clip at y 100 and 50 high covers rows 450 to
// 500. Culling and drawing both use this result, so the mask sees the same rounding as the
// renderer.
CoverageMask::Area Painter::ClipOf(const DrawList::Batch& b, float height) const {
  if (!b.clipped) return {0, 0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
  return {static_cast<int>(std::lround(b.clip.x)), static_cast<int>(std::lround(height - b.clip.yMax())),
          static_cast<int>(std::lround(b.clip.xMax())), static_cast<int>(std::lround(height - b.clip.y))};
}

// Walks batches and shapes from last to first, so the mask holds only what is drawn on top of the
// shape being tested. Shapes are judged by their bounding box, which may keep a hidden slanted one
// but never drops one for being partly covered. The result is a share of box area, such as 0.2 for
// 200 of 1000.
double Painter::Cull(const DrawList& list, float height) {
  mask_.Reset(list.screenWidth(), list.screenHeight());
  keep_.assign(list.indices().size(), 1);
  double all = 0, hidden = 0;  // box areas of the shapes
  const std::vector<int>& idx = list.indices();
  for (int bi = static_cast<int>(list.batches().size()) - 1; bi >= 0; --bi) {
    const DrawList::Batch& b = list.batches()[bi];
    const BatchSource& from = batchSources_[bi];
    if (!from.drawn) continue;
    const CoverageMask::Area clip = ClipOf(b, height);
    // Quads (as DrawList::Quad adds them) and lone triangles, walked from the last drawn.
    shapes_.clear();
    const int end = b.firstIndex + b.indexCount;
    for (int i = b.firstIndex; i + 2 < end;) {
      Shape shape{i, 3, {}};
      if (i + 5 < end && AsQuad(list, i, shape.quad)) shape.count = 6;
      shapes_.push_back(shape);
      i += shape.count;
    }
    for (auto shape = shapes_.rbegin(); shape != shapes_.rend(); ++shape) {
      float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
      for (int k = 0; k < shape->count; ++k) {
        const SDL_FPoint p = vertices_[idx[shape->first + k]].position;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      }
      // Nothing of a shape with no area is drawn, nor of one all under later opaque pixels.
      const double area = static_cast<double>(x1 - x0) * (y1 - y0);
      all += area;
      // The test comes before the shape's own cover below; the other way round it would hide
      // itself. A hidden shape adds nothing to the mask.
      if (x0 == x1 || y0 == y1 || mask_.Hides(x0, y0, x1, y1, clip)) {
        std::fill_n(keep_.begin() + shape->first, shape->count, 0);
        ++culled_;
        hidden += area;
        continue;
      }
      const QuadShape& quad = shape->quad;
      // Only quads with one tint at full alpha may hide others. Lone triangles are tested but
      // never cover.
      if (shape->count != 6 || quad.corners[0].color.ToRGBA8() >> 24 != 255) continue;
      // Opaque texels drawn with full alpha replace the pixel. The rim of a pixel round the
      // part covers the renderer's rounding of corners and sample points.
      const auto cover = [&](const Rect& box) {
        QuadPart part;
        if (!PartOf(quad, box, part)) return;
        // The corners come from the list, not from the trimmed vertices, because the opaque part
        // is given in the picture's own uv. The y parts are negated for the mask's top-down rows.
        const Vec2 o = quad.corners[0].pos + quad.ex * part.fx[0] + quad.ey * part.fy[0];
        const Vec2 ex = quad.ex * (part.fx[1] - part.fx[0]), ey = quad.ey * (part.fy[1] - part.fy[0]);
        mask_.Cover({o.x, height - o.y}, {ex.x, -ex.y}, {ey.x, -ey.y}, 1.0f, clip);
      };
      // Without a picture the whole quad is opaque, so the box is its full uv rect.
      if (from.solid) cover({quad.lo.x, quad.lo.y, quad.hi.x - quad.lo.x, quad.hi.y - quad.lo.y});
      else if (from.opaque) cover(*from.opaque);
    }
  }
  return all > 0 ? hidden / all : 0;
}

// Reads keep_, so it must follow Cull or the refill that stands in for it. It looks only at the
// first shape still kept: if that is a plain, upright, opaque quad over the whole target, the
// clear takes over its colour and the quad is left out, which saves filling the screen twice.
SDL_Color Painter::TakeClearColor(const DrawList& list, float height) {
  constexpr SDL_Color kBlack{0, 0, 0, 255};
  const float w = static_cast<float>(list.screenWidth());
  for (size_t bi = 0; bi < list.batches().size(); ++bi) {
    const DrawList::Batch& b = list.batches()[bi];
    const int end = b.firstIndex + b.indexCount;
    const int first = static_cast<int>(std::find(keep_.begin() + b.firstIndex, keep_.begin() + end, 1) - keep_.begin());
    if (!batchSources_[bi].drawn || first == end) continue;
    // Everything before the first shape drawn is hidden; the shape may well be the camera's
    // background over all the target, which a clear to its colour leaves the same.
    QuadShape quad;
    const CoverageMask::Area clip = ClipOf(b, height);
    if (b.texture || first + 5 >= end || !AsQuad(list, first, quad) || quad.ex.y != 0 || quad.ey.x != 0) return kBlack;
    const SDL_FPoint p = vertices_[list.indices()[first]].position;
    const float x0 = std::min(p.x, p.x + quad.ex.x), x1 = std::max(p.x, p.x + quad.ex.x);
    const float y0 = std::min(p.y, p.y - quad.ey.y), y1 = std::max(p.y, p.y - quad.ey.y);
    const SDL_Color color = vertices_[list.indices()[first]].color;
    // The clip must span the target too, or the clear would colour pixels the quad never reached.
    if (color.a != 255 || x0 > 0 || y0 > 0 || x1 < w || y1 < height || clip.x0 > 0 || clip.y0 > 0 ||
        clip.x1 < list.screenWidth() || clip.y1 < list.screenHeight())
      return kBlack;
    std::fill_n(keep_.begin() + first, 6, 0);
    ++culled_;
    return color;
  }
  return kBlack;
}

void Painter::Paint(const DrawList& list) {
  drawCalls_ = 0;
  culled_ = 0;
  const float height = static_cast<float>(list.screenHeight());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // solid triangles blend by this
  vertices_.resize(list.vertices().size());
  batchSources_.assign(list.batches().size(), BatchSource{});
  // Pictures may be edited, resized or freed between frames, and a new one may get an old address,
  // so nothing found earlier is kept.
  known_.fill({});

  // Batches go out in their order; a run of them on one texture and clip is one call.
  runs_.clear();
  for (size_t bi = 0; bi < list.batches().size(); ++bi) {
    const DrawList::Batch& b = list.batches()[bi];
    const std::span<const Vertex> from(list.vertices().data() + b.firstVertex, static_cast<size_t>(b.vertexCount));
    Source source;
    if (b.texture) {
      const Source* known = FrameSourceFor(*b.texture, InUnitSquare(from));
      // The skipped batch's vertices are not converted. They stay unused, because no run takes in
      // its indices.
      if (!known) continue;
      source = *known;
    }
    batchSources_[bi] = {true, b.texture == nullptr, source.opaque};
    // SDL counts rows from the top and texture rows from the top as well. A quad's corners share
    // their colour, so it is converted once for each run of equal colours.
    Color lastColor = Color::clear;
    // Must match lastColor above: a first vertex of that colour skips the conversion and takes
    // these zeros.
    SDL_Color rgba{0, 0, 0, 0};
    for (int i = 0; i < b.vertexCount; ++i) {
      const Vertex& v = from[i];
      if (!(v.color == lastColor)) {
        lastColor = v.color;
        const uint32_t c = v.color.ToRGBA8();
        // Red sits in the low byte: 0xFF0080FF is red 255, green 128, blue 0, alpha 255.
        rgba = {static_cast<Uint8>(c), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c >> 16),
                static_cast<Uint8>(c >> 24)};
      }
      vertices_[b.firstVertex + i] = SDL_Vertex{{v.pos.x, height - v.pos.y}, rgba,
                                                {source.u0 + v.uv.x * source.du, source.v0 + (1.0f - v.uv.y) * source.dv}};
    }
    if (source.visible) TrimQuads(list, b, source, height);
    const DrawList::Batch* last = runs_.empty() ? nullptr : runs_.back().first;
    // The indices must follow on as well. Batches at 0 to 5 and 6 to 17 make one run of 18, but if
    // the one between was skipped, the gap starts a new run.
    const bool joins = last && runs_.back().texture == source.texture && last->clipped == b.clipped &&
                       (!b.clipped || last->clip == b.clip) &&
                       last->firstIndex + runs_.back().indexCount == b.firstIndex;
    if (joins) runs_.back().indexCount += b.indexCount;
    else runs_.push_back({source.texture, &b, b.indexCount});
  }

  const bool culling = cullingOn_ && exactQuads_;
  SDL_Color clear{0, 0, 0, 255};
  if (culling) {
    // A walk that hides under an eighth of the area sets the counter to 15, so the next 15 frames
    // keep their shapes and the 16th walks again. At an eighth or more it stays 0 and the next
    // frame walks too.
    if (framesToWalk_ == 0) {
      framesToWalk_ = Cull(list, height) >= kWalkAlways ? 0 : kWalkEvery - 1;
    } else {
      --framesToWalk_;
      keep_.assign(list.indices().size(), 1);
    }
    clear = TakeClearColor(list, height);
  }
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer_);
  for (const Run& run : runs_) {
    const DrawList::Batch& b = *run.first;
    const int* indices = list.indices().data() + b.firstIndex;
    int count = run.indexCount;
    if (culling) {
      const auto keep = keep_.begin() + b.firstIndex;
      // A run with nothing left out goes to SDL straight from the list's indices, without a copy.
      if (std::find(keep, keep + count, 0) != keep + count) {  // some left out: the rest, in order
        kept_.clear();
        for (int i = 0; i < count; ++i)
          if (keep[i]) kept_.push_back(indices[i]);
        if (kept_.empty()) continue;
        indices = kept_.data();
        count = static_cast<int>(kept_.size());
      }
    }
    const CoverageMask::Area clip = ClipOf(b, height);
    if (b.clipped) {
      // Rounding can leave a thin clip without any pixels, and then the run has nothing to draw.
      if (clip.x1 <= clip.x0 || clip.y1 <= clip.y0) continue;
      const SDL_Rect r{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
      SDL_RenderSetClipRect(renderer_, &r);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    // The whole vertex array is passed because the indices count from the start of the list, not
    // of the run.
    SDL_RenderGeometry(renderer_, run.texture, vertices_.data(), static_cast<int>(vertices_.size()), indices, count);
    ++drawCalls_;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Returns an empty bitmap, after logging, when the surface or renderer cannot be made. The painter
// neither trims nor culls here, since the renderer is SDL's software one.
Bitmap Painter::PaintInMemory(const DrawList& list, bool atlas) {
  Bitmap image;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, list.screenWidth(), list.screenHeight(), 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (renderer) {
    {
      // The inner scope ends the painter, and with it its textures, before the renderer is
      // destroyed.
      Painter painter(renderer);
      painter.SetAtlas(atlas);
      painter.Paint(list);
      // SDL queues its drawing, so without the flush the surface might not hold the picture yet.
      SDL_RenderFlush(renderer);
    }
    image.width = surface->w;
    image.height = surface->h;
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    // Copied row by row, because the surface's pitch may be more than four bytes per pixel of
    // width.
    for (int y = 0; y < image.height; ++y)
      std::memcpy(image.pixels.data() + static_cast<size_t>(y) * image.width,
                  static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch, static_cast<size_t>(image.width) * 4);
    SDL_DestroyRenderer(renderer);
  } else {
    Log::Error(std::string("SDL software renderer cannot start: ") + SDL_GetError());
  }
  if (surface) SDL_FreeSurface(surface);
  return image;
}

}  // namespace wl
