#pragma once
// Packs small pictures into a few large pages, so a renderer can draw many different pictures
// with one texture bound. Only the layout lives here; the renderer uploads each picture, its
// edge texels repeated into a gutter round it (see Extrude), at the place it is given.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

namespace wl {

class TextureAtlas {
 public:
  // Filtered samples reach half a texel past a picture's edge; two texels of repeated edge
  // keep them on the picture's own colours, as a texture of its own clamps to its edge.
  static constexpr int kGutter = 2;

  struct Place {
    int page = -1;
    int x = 0, y = 0;  // the picture's first pixel in the page, from the top-left
  };

  TextureAtlas(int pageSize, int largestPicture);
  int pageSize() const { return pageSize_; }
  int pageCount() const { return static_cast<int>(pages_.size()); }
  // Pictures larger than this on either side keep their own texture.
  bool Fits(int width, int height) const;

  // The picture's place, packing it on first use; page -1 when it does not fit. New pages
  // are only ever added at the end, so page numbers stay valid.
  Place Find(uint64_t id, int width, int height);
  // Frees a picture's place; a page whose pictures are all gone is emptied for reuse.
  void Release(uint64_t id);
  // Pictures placed on a page (tests, and renderers freeing nothing until a page is empty).
  int PicturesOn(int page) const { return pages_[page].pictures; }

  // The picture with kGutter rows and columns of its edge texels round it, into out.
  static void Extrude(const Bitmap& picture, std::vector<uint32_t>& out);
  // The part of the picture, in uv (0..1, v up), outside which a sample, filtered or not,
  // reaches only fully transparent texels: drawing less than the whole picture, down to this
  // box, leaves the same pixels. Empty (w, h 0) when nothing of the picture shows.
  static Rect VisibleUv(const Bitmap& picture);
  // The largest box in uv (as VisibleUv) where a sample, filtered or not, reads fully opaque
  // texels only: drawn there untinted in alpha, the picture hides whatever was drawn before it.
  // Empty (w, h 0) when there is none.
  static Rect OpaqueUv(const Bitmap& picture);

 private:
  struct Shelf {
    int y, height, x;  // x: first free column
  };
  struct Page {
    std::vector<Shelf> shelves;
    int top = 0;  // first row under the last shelf
    int pictures = 0;
  };
  bool PlaceOn(Page& page, int w, int h, int& x, int& y) const;

  int pageSize_, largest_;
  std::vector<Page> pages_;
  std::unordered_map<uint64_t, Place> places_;
};

}  // namespace wl
