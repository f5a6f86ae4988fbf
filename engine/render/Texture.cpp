#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <map>

#include "engine/Log.h"

namespace wl {
namespace {
uint64_t NextId() {
  static uint64_t next = 0;
  return ++next;
}

// Never freed: textures held by other statics may die after it at exit.
std::map<int, std::function<void(uint64_t)>>& ReleaseListeners() {
  static auto* listeners = new std::map<int, std::function<void(uint64_t)>>;
  return *listeners;
}

SDL_Surface* NewSurface(int width, int height) {
  return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
}

// Registered when this file is linked, which any use of Texture forces (the key function
// ~Texture lives here), so Resources::Load<Texture> always finds the PNG loader.
const bool kLoaderRegistered = [] {
  Resources::RegisterLoader<Texture>({".png", ".jpg"}, &Texture::Decode);
  return true;
}();
}  // namespace

Texture::Texture(SDL_Surface* ownedSurface, std::string path)
    : surface_(ownedSurface), path_(std::move(path)), id_(NextId()) {}

Texture::~Texture() {
  for (auto& [handle, listener] : ReleaseListeners()) listener(id_);
  SDL_FreeSurface(surface_);
}

int Texture::AddReleaseListener(std::function<void(uint64_t)> listener) {
  static int next = 0;
  ReleaseListeners()[++next] = std::move(listener);
  return next;
}

void Texture::RemoveReleaseListener(int handle) { ReleaseListeners().erase(handle); }

int Texture::width() const { return surface_ ? surface_->w : 0; }
int Texture::height() const { return surface_ ? surface_->h : 0; }

uint32_t Texture::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  uint32_t v;
  std::memcpy(&v, static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4, 4);
  return v;
}

bool Texture::SetPixels(const std::vector<uint32_t>& rgba) {
  if (!surface_ || rgba.size() != static_cast<size_t>(surface_->w) * surface_->h) {
    Log::Error("Texture pixels of the wrong size: " + path_);
    return false;
  }
  for (int y = 0; y < surface_->h; ++y)
    std::memcpy(static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch,
                rgba.data() + static_cast<size_t>(y) * surface_->w, static_cast<size_t>(surface_->w) * 4);
  MarkChanged();
  return true;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const std::vector<uint32_t>& rgba) {
  SDL_Surface* s = width > 0 && height > 0 ? NewSurface(width, height) : nullptr;
  if (!s) {
    Log::Error("Texture::FromPixels: bad size");
    return nullptr;
  }
  auto t = std::make_shared<Texture>(s);
  if (!t->SetPixels(rgba)) return nullptr;
  return t;
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, uint32_t rgba) {
  return FromPixels(width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, rgba));
}

std::shared_ptr<Texture> Texture::Decode(const std::string& bytes, const std::string& path) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    Log::Error("Picture cannot be decoded: " + path + " (" + IMG_GetError() + ")");
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Error("Picture cannot be converted: " + path + " (" + SDL_GetError() + ")");
    return nullptr;
  }
  return std::make_shared<Texture>(rgba, path);
}

}  // namespace wl
