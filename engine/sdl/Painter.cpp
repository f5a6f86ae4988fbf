#include "engine/sdl/Painter.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace wl {

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
  releaseListener_ = Texture::AddReleaseListener([this](uint64_t id) {
    if (auto it = copies_.find(id); it != copies_.end()) {
      SDL_DestroyTexture(it->second.texture);
      copies_.erase(it);
    }
  });
}

Painter::~Painter() {
  Texture::RemoveReleaseListener(releaseListener_);
  for (auto& [id, copy] : copies_) SDL_DestroyTexture(copy.texture);
}

SDL_Texture* Painter::TextureFor(const Texture& texture) {
  const Bitmap& image = texture.image();
  if (image.width <= 0 || image.height <= 0) return nullptr;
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

void Painter::Paint(const DrawList& list) {
  const float height = static_cast<float>(list.screenHeight());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // solid triangles blend by this
  // SDL counts rows from the top and texture rows from the top as well.
  vertices_.resize(list.vertices().size());
  for (size_t i = 0; i < vertices_.size(); ++i) {
    const Vertex& v = list.vertices()[i];
    const uint32_t c = v.color.ToRGBA8();
    vertices_[i] = SDL_Vertex{{v.pos.x, height - v.pos.y},
                              {static_cast<Uint8>(c), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c >> 16),
                               static_cast<Uint8>(c >> 24)},
                              {v.uv.x, 1.0f - v.uv.y}};
  }
  for (const DrawList::Batch& b : list.batches()) {
    if (b.clipped) {
      const int x0 = static_cast<int>(std::lround(b.clip.x)), x1 = static_cast<int>(std::lround(b.clip.xMax()));
      const int top = static_cast<int>(std::lround(height - b.clip.yMax()));
      const int bottom = static_cast<int>(std::lround(height - b.clip.y));
      if (x1 <= x0 || bottom <= top) continue;
      const SDL_Rect r{x0, top, x1 - x0, bottom - top};
      SDL_RenderSetClipRect(renderer_, &r);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_Texture* t = nullptr;
    if (b.texture && !(t = TextureFor(*b.texture))) continue;
    SDL_RenderGeometry(renderer_, t, vertices_.data(), static_cast<int>(vertices_.size()),
                       list.indices().data() + b.firstIndex, b.indexCount);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

Bitmap Painter::PaintInMemory(const DrawList& list) {
  Bitmap image;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, list.screenWidth(), list.screenHeight(), 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (renderer) {
    {
      Painter painter(renderer);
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
