#pragma once
// Replays a DrawList on an SDL renderer as triangles: how the window draws on a GPU (see
// FrameDrawer). Small pictures are packed into shared atlas pages and consecutive
// batches that land on the same page and clip go out as one geometry call; nothing is
// reordered, so the picture is the same as drawing batch by batch. Quads of packed pictures
// are cut down to the part of the picture that shows, and shapes whose every pixel something
// fully opaque drawn later overwrites are left out. Larger pictures (glyph pages among them)
// keep a copy of their own, made on first use.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/CoverageMask.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureAtlas.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Color;

namespace wl {

class Texture;

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);  // not owned; must outlive the painter
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Clears the target to opaque black and draws the list.
  void Paint(const DrawList& list);
  // Off: every picture keeps a texture of its own (benchmarks and tests compare the two).
  void SetAtlas(bool on) { atlasOn_ = on; }
  // Off: hidden shapes are drawn as well (tests and benchmarks compare the two).
  void SetCulling(bool on) {
    cullingOn_ = on;
    framesToWalk_ = 0;
  }
  // Geometry calls of the last Paint.
  int drawCalls() const { return drawCalls_; }
  // Quads and triangles of the last Paint left out as hidden or empty.
  int culled() const { return culled_; }

  // The same painting on SDL's own software renderer, cleared to opaque black, without a
  // window: lets tests hold the window's rules against the offscreen rasterizer.
  static Bitmap PaintInMemory(const DrawList& list, bool atlas = true);

 private:
  struct Copy {
    SDL_Texture* texture;
    uint64_t version;
    Rect opaque;  // see TextureAtlas::OpaqueUv
  };
  // Where a batch's picture is drawn from, and how its uv maps there.
  struct Source {
    SDL_Texture* texture = nullptr;
    float u0 = 0, v0 = 0, du = 1, dv = 1;  // SDL uv = (u0 + u * du, v0 + (1 - v) * dv)
    const Rect* visible = nullptr;          // packed pictures: the part that shows
    const Rect* opaque = nullptr;
  };
  // What the culling needs of a batch: whether it is drawn and what of it is opaque.
  struct BatchSource {
    bool drawn = false;
    bool solid = false;  // no picture: only its colour's alpha counts
    const Rect* opaque = nullptr;
  };
  struct Run {
    SDL_Texture* texture;
    const DrawList::Batch* first;
    int indexCount;
  };
  struct Shape;  // a quad or a lone triangle of the list
  bool SourceFor(const Texture& texture, bool inUnitSquare, Source& out);
  // SourceFor, worked out once a frame for each picture: a crowd's batches take turns among a
  // few pictures. Null when the picture cannot be drawn.
  const Source* FrameSourceFor(const Texture& texture, bool inUnitSquare);
  // Shrinks the batch's quads to the part of their picture that shows, so the renderer fills
  // no pixels that would stay as they were.
  void TrimQuads(const DrawList& list, const DrawList::Batch& batch, const Source& source, float height);
  // Leaves out (keep_ 0) what later opaque pixels hide, walking the frame from its end; the
  // share of the shapes' area it left out.
  double Cull(const DrawList& list, float height);
  // The colour to clear to: that of a first opaque rectangle over all the target, left out
  // then, else black.
  SDL_Color TakeClearColor(const DrawList& list, float height);
  // The batch's clip rectangle in SDL's pixels, rounded as the renderer is given it.
  CoverageMask::Area ClipOf(const DrawList::Batch& batch, float height) const;
  Copy* OwnCopy(const Texture& texture);
  SDL_Texture* AtlasPage(int page);
  void Release(uint64_t id);

  SDL_Renderer* renderer_;
  // SDL's software renderer copies quads between whole pixels and keeps the pixel's alpha
  // under an opaque one: quads are neither cut nor culled there.
  bool exactQuads_;
  bool atlasOn_ = true;
  bool cullingOn_ = true;
  // Where little is hidden (a crowd of small pictures) the walk costs about what it saves: after
  // a walk that left out less than kWalkAlways of the area, it runs only every kWalkEvery-th
  // frame, so a panel that comes over the scene is found soon after.
  static constexpr double kWalkAlways = 0.125;
  static constexpr int kWalkEvery = 16;
  int framesToWalk_ = 0;
  int drawCalls_ = 0;
  int culled_ = 0;
  std::unordered_map<uint64_t, Copy> copies_;
  TextureAtlas atlas_;
  std::vector<SDL_Texture*> pages_;
  struct Packed {
    uint64_t version;  // of the pixels on the page
    int width, height;
    Rect visible;  // see TextureAtlas::VisibleUv
    Rect opaque;  // see TextureAtlas::OpaqueUv
  };
  std::unordered_map<uint64_t, Packed> atlasPictures_;
  std::vector<uint32_t> extruded_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<BatchSource> batchSources_;
  struct KnownSource {
    const Texture* texture = nullptr;
    bool inUnitSquare = false;
    bool found = false;
    Source source;
  };
  std::array<KnownSource, 64> known_;  // this frame's, by picture address
  std::vector<Run> runs_;
  std::vector<Shape> shapes_;
  CoverageMask mask_;
  std::vector<uint8_t> keep_;  // per index of the list
  std::vector<int> kept_;

  int releaseListener_;
};

}  // namespace wl
