#pragma once
// A picture (a texture or a part of one) stretched over the element's rectangle, tinted; no
// picture draws a solid rectangle of the colour. Filled images show only a fraction of the
// picture (bars, radial cooldowns); sliced images keep their border unstretched (frames).
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace wl {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // fillOrigin values per method.
  enum OriginHorizontal { Left = 0, Right = 1 };
  enum OriginVertical { Bottom = 0, Top = 1 };
  enum Origin360 { Bottom360 = 0, Right360 = 1, Top360 = 2, Left360 = 3 };
  // 9-slice border in picture pixels.
  struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
  };

  std::shared_ptr<Texture> sprite;  // none: solid colour
  Rect spriteRect;                  // part of the picture in pixels, origin bottom-left; empty: all
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;  // radial only
  Border border;              // sliced only

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // kept in 0..1
  // Loads a picture by resource path; a missing one logs an error and leaves no sprite.
  void SetSprite(const std::string& path);
  void SetSprite(std::shared_ptr<Texture> texture, Rect pixelRect = {});
  // Sizes the element to the picture's pixels.
  void SetNativeSize();

  void DrawUI(DrawList& list, float groupAlpha) override;

 private:
  Rect UvRect() const;
  void DrawSimple(DrawList& list, Rect local, Rect uv, Color tint);
  void DrawSliced(DrawList& list, Rect local, Rect uv, Color tint);
  void DrawRadial(DrawList& list, Rect local, Rect uv, Color tint);

  float fillAmount_ = 1;
};

}  // namespace wl
