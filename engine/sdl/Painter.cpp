#include "engine/sdl/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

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
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
}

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

Painter::Painter(SDL_Renderer* renderer)
    : renderer_(renderer), trimQuads_(CutsQuadsExactly(renderer)), atlas_(PageSizeOf(renderer), kLargestPacked) {
  releaseListener_ = Texture::AddReleaseListener([this](uint64_t id) { Release(id); });
}

Painter::~Painter() {
  Texture::RemoveReleaseListener(releaseListener_);
  for (auto& [id, copy] : copies_) SDL_DestroyTexture(copy.texture);
  for (SDL_Texture* page : pages_)
    if (page) SDL_DestroyTexture(page);
}

void Painter::Release(uint64_t id) {
  if (auto it = copies_.find(id); it != copies_.end()) {
    SDL_DestroyTexture(it->second.texture);
    copies_.erase(it);
  }
  atlas_.Release(id);
  atlasPictures_.erase(id);
}

SDL_Texture* Painter::OwnCopy(const Texture& texture) {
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
    it = copies_.emplace(texture.id(), Copy{t, texture.version() - 1}).first;
  }
  if (it->second.version != texture.version()) {
    SDL_UpdateTexture(it->second.texture, nullptr, image.pixels.data(), image.width * 4);
    it->second.version = texture.version();
  }
  return it->second.texture;
}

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
    const std::vector<uint32_t> clear(static_cast<size_t>(size) * size, 0);  // once per page
    SDL_UpdateTexture(t, nullptr, clear.data(), size * 4);
    pages_[page] = t;
  }
  return pages_[page];
}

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
        known = atlasPictures_.emplace(texture.id(), Packed{texture.version() - 1, image.width, image.height, {}}).first;
      if (known->second.version != texture.version()) {
        known->second.visible = TextureAtlas::VisibleUv(image);
        TextureAtlas::Extrude(image, extruded_);
        constexpr int g = TextureAtlas::kGutter;
        const SDL_Rect cell{place.x - g, place.y - g, image.width + 2 * g, image.height + 2 * g};
        SDL_UpdateTexture(page, &cell, extruded_.data(), cell.w * 4);
        known->second.version = texture.version();
      }
      const float s = 1.0f / static_cast<float>(atlas_.pageSize());
      out = {page, static_cast<float>(place.x) * s, static_cast<float>(place.y) * s,
             static_cast<float>(image.width) * s, static_cast<float>(image.height) * s,
             trimQuads_ ? &known->second.visible : nullptr};
      return true;
    }
  }
  SDL_Texture* own = OwnCopy(texture);
  if (!own) return false;
  out = {own, 0, 0, 1, 1};
  return true;
}

void Painter::TrimQuads(const DrawList& list, const DrawList::Batch& b, const Source& source, float height) {
  const std::vector<int>& idx = list.indices();
  const Rect& shows = *source.visible;
  for (int i = b.firstIndex; i + 5 < b.firstIndex + b.indexCount; i += 6) {
    // DrawList::Quad's corners: uv rect corners in order, one tint, a parallelogram (any
    // affine placement), so a part of it is the same affine map over a smaller box.
    const int a = idx[i];
    if (idx[i + 1] != a + 1 || idx[i + 2] != a + 2 || idx[i + 3] != a || idx[i + 4] != a + 2 || idx[i + 5] != a + 3)
      continue;
    const Vertex* q = list.vertices().data() + a;
    const Vec2 lo = q[0].uv, hi = q[2].uv;
    if (q[1].uv != Vec2{hi.x, lo.y} || q[3].uv != Vec2{lo.x, hi.y} || !(hi.x > lo.x) || !(hi.y > lo.y)) continue;
    if (q[1].color != q[0].color || q[2].color != q[0].color || q[3].color != q[0].color) continue;
    const Vec2 ex = q[1].pos - q[0].pos, ey = q[3].pos - q[0].pos;
    const Vec2 off = q[2].pos - (q[0].pos + ex + ey);
    if (std::fabs(off.x) + std::fabs(off.y) > 1e-3f * (std::fabs(ex.x) + std::fabs(ex.y) + std::fabs(ey.x) + std::fabs(ey.y)))
      continue;
    const float u0 = std::max(lo.x, shows.x), u1 = std::min(hi.x, shows.xMax());
    const float v0 = std::max(lo.y, shows.y), v1 = std::min(hi.y, shows.yMax());
    if (u0 <= lo.x && u1 >= hi.x && v0 <= lo.y && v1 >= hi.y) continue;  // all of it shows
    SDL_Vertex* out = vertices_.data() + a;
    if (u1 <= u0 || v1 <= v0) {  // none of it shows
      for (int k = 1; k < 4; ++k) out[k].position = out[0].position;
      continue;
    }
    const float fx[2] = {(u0 - lo.x) / (hi.x - lo.x), (u1 - lo.x) / (hi.x - lo.x)};
    const float fy[2] = {(v0 - lo.y) / (hi.y - lo.y), (v1 - lo.y) / (hi.y - lo.y)};
    const float us[2] = {u0, u1}, vs[2] = {v0, v1};
    constexpr int kCorner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) {
      const int x = kCorner[k][0], y = kCorner[k][1];
      const Vec2 p = q[0].pos + ex * fx[x] + ey * fy[y];
      out[k].position = {p.x, height - p.y};
      out[k].tex_coord = {source.u0 + us[x] * source.du, source.v0 + (1.0f - vs[y]) * source.dv};
    }
  }
}

void Painter::Paint(const DrawList& list) {
  drawCalls_ = 0;
  const float height = static_cast<float>(list.screenHeight());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // solid triangles blend by this
  vertices_.resize(list.vertices().size());

  // Batches go out in their order; a run of them on one texture and clip is one call.
  struct Run {
    SDL_Texture* texture;
    const DrawList::Batch* first;
    int indexCount;
  };
  Run run{nullptr, nullptr, 0};
  const auto flush = [&] {
    if (!run.first) return;
    const DrawList::Batch& b = *run.first;
    if (b.clipped) {
      const int x0 = static_cast<int>(std::lround(b.clip.x)), x1 = static_cast<int>(std::lround(b.clip.xMax()));
      const int top = static_cast<int>(std::lround(height - b.clip.yMax()));
      const int bottom = static_cast<int>(std::lround(height - b.clip.y));
      if (x1 <= x0 || bottom <= top) return;
      const SDL_Rect r{x0, top, x1 - x0, bottom - top};
      SDL_RenderSetClipRect(renderer_, &r);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_RenderGeometry(renderer_, run.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       list.indices().data() + b.firstIndex, run.indexCount);
    ++drawCalls_;
  };

  for (const DrawList::Batch& b : list.batches()) {
    const std::span<const Vertex> from(list.vertices().data() + b.firstVertex, static_cast<size_t>(b.vertexCount));
    Source source;
    if (b.texture && !SourceFor(*b.texture, InUnitSquare(from), source)) continue;
    // SDL counts rows from the top and texture rows from the top as well.
    for (int i = 0; i < b.vertexCount; ++i) {
      const Vertex& v = from[i];
      const uint32_t c = v.color.ToRGBA8();
      vertices_[b.firstVertex + i] =
          SDL_Vertex{{v.pos.x, height - v.pos.y},
                     {static_cast<Uint8>(c), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c >> 16),
                      static_cast<Uint8>(c >> 24)},
                     {source.u0 + v.uv.x * source.du, source.v0 + (1.0f - v.uv.y) * source.dv}};
    }
    if (source.visible) TrimQuads(list, b, source, height);
    const bool joins = run.first && run.texture == source.texture && run.first->clipped == b.clipped &&
                       (!b.clipped || run.first->clip == b.clip) &&
                       run.first->firstIndex + run.indexCount == b.firstIndex;
    if (joins) {
      run.indexCount += b.indexCount;
    } else {
      flush();
      run = {source.texture, &b, b.indexCount};
    }
  }
  flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

Bitmap Painter::PaintInMemory(const DrawList& list, bool atlas) {
  Bitmap image;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, list.screenWidth(), list.screenHeight(), 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (renderer) {
    {
      Painter painter(renderer);
      painter.SetAtlas(atlas);
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      painter.Paint(list);
      SDL_RenderFlush(renderer);
    }
    image.width = surface->w;
    image.height = surface->h;
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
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
