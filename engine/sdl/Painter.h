#pragma once
// Replays a DrawList on an SDL renderer: the one drawing path of both the window and the
// offscreen surface. Keeps a copy of each texture for its renderer, made on first use.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace wl {

class DrawList;
class Texture;

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);  // not owned; must outlive the painter
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void Paint(const DrawList& list);

  // The same painting on SDL's own software renderer, cleared to opaque black, without a
  // window: lets tests hold the window's rules against the offscreen rasterizer.
  static Bitmap PaintInMemory(const DrawList& list);

 private:
  struct Copy {
    SDL_Texture* texture;
    uint64_t version;
  };
  SDL_Texture* TextureFor(const Texture& texture);

  SDL_Renderer* renderer_;
  std::unordered_map<uint64_t, Copy> copies_;
  std::vector<SDL_Vertex> vertices_;
  int releaseListener_;
};

}  // namespace wl
