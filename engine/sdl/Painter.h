#pragma once
// Replays a DrawList on an SDL renderer: the one drawing path of both the window and the
// offscreen surface. Small pictures are packed into shared atlas pages and consecutive
// batches that land on the same page and clip go out as one geometry call; nothing is
// reordered, so the picture is the same as drawing batch by batch. Quads of packed pictures
// are cut down to the part of the picture that shows. Larger pictures (glyph pages among
// them) keep a copy of their own, made on first use.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureAtlas.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace wl {

class Texture;

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);  // not owned; must outlive the painter
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void Paint(const DrawList& list);
  // Off: every picture keeps a texture of its own (benchmarks and tests compare the two).
  void SetAtlas(bool on) { atlasOn_ = on; }
  // Geometry calls of the last Paint.
  int drawCalls() const { return drawCalls_; }

  // The same painting on SDL's own software renderer, cleared to opaque black, without a
  // window: lets tests hold the window's rules against the offscreen rasterizer.
  static Bitmap PaintInMemory(const DrawList& list, bool atlas = true);

 private:
  struct Copy {
    SDL_Texture* texture;
    uint64_t version;
  };
  // Where a batch's picture is drawn from, and how its uv maps there.
  struct Source {
    SDL_Texture* texture = nullptr;
    float u0 = 0, v0 = 0, du = 1, dv = 1;  // SDL uv = (u0 + u * du, v0 + (1 - v) * dv)
    const Rect* visible = nullptr;          // packed pictures: the part that shows
  };
  bool SourceFor(const Texture& texture, bool inUnitSquare, Source& out);
  // Shrinks the batch's quads to the part of their picture that shows, so the renderer fills
  // no pixels that would stay as they were.
  void TrimQuads(const DrawList& list, const DrawList::Batch& batch, const Source& source, float height);
  SDL_Texture* OwnCopy(const Texture& texture);
  SDL_Texture* AtlasPage(int page);
  void Release(uint64_t id);

  SDL_Renderer* renderer_;
  bool trimQuads_;
  bool atlasOn_ = true;
  int drawCalls_ = 0;
  std::unordered_map<uint64_t, Copy> copies_;
  TextureAtlas atlas_;
  std::vector<SDL_Texture*> pages_;
  struct Packed {
    uint64_t version;  // of the pixels on the page
    int width, height;
    Rect visible;  // see TextureAtlas::VisibleUv
  };
  std::unordered_map<uint64_t, Packed> atlasPictures_;
  std::vector<uint32_t> extruded_;
  std::vector<SDL_Vertex> vertices_;
  int releaseListener_;
};

}  // namespace wl
