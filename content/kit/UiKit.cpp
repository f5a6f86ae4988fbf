/*
 * Turns names, positions and art paths into finished canvas elements. Everything rests on Node,
 * which makes the rect, and Paint, which adds the image and picks art or fallback colour; Picture
 * joins the two, and the larger controls are stacked from Pictures and Texts. Each control adds
 * its parts as children, then returns the component or rect that the caller goes on to use.
 * Callers may override what Paint has set, but only after the call, since Paint writes sprite,
 * colour and border itself.
 */
#include "content/kit/UiKit.h"

#include "content/kit/Palette.h"
#include "core/ResourcePaths.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace kit {

namespace {
const wl::Color kTrackFallback = wl::Color::FromHex("#3A302A");
}  // namespace

wl::UIRect* Node(const std::string& name, wl::GameObject* parent) {
  return wl::GameObject::Create(name, parent)->AddComponent<wl::UIRect>();
}

// The position counts from the rect's anchors, which are left at their defaults here. A caller
// that moves the anchors afterwards has to set the position again, as the toolbar row does.
wl::UIRect* Node(const std::string& name, wl::GameObject* parent, wl::Vec2 centre, wl::Vec2 size) {
  wl::UIRect* r = Node(name, parent);
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(centre);
  return r;
}

wl::Image* Paint(wl::GameObject* element, const std::string& art, wl::Color fallback, float border) {
  auto* img = element->AddComponent<wl::Image>();
  img->sprite = art.empty() ? nullptr : wl::Resources::TryLoad<wl::Texture>(art);
  // White leaves loaded art untinted; without a sprite the same field paints a plain rectangle in
  // the fallback colour.
  img->color = img->sprite ? wl::Color::white : fallback;
  // With a border of 0 the image type is left alone, so a caller can choose Sliced or Filled
  // itself.
  if (border > 0) {
    img->type = wl::Image::Type::Sliced;
    img->border = {border, border, border, border};
  }
  return img;
}

wl::Image* Picture(const std::string& name, wl::GameObject* parent, wl::Vec2 centre, wl::Vec2 size,
                   const std::string& art, wl::Color fallback, float border) {
  return Paint(&Node(name, parent, centre, size)->gameObject(), art, fallback, border);
}

wl::Button* Button(const std::string& name, wl::GameObject* parent, wl::Vec2 centre, wl::Vec2 size,
                   const std::string& art, wl::Color fallback, float border, const Caption& caption) {
  wl::Image* face = Picture(name, parent, centre, size, art, fallback, border);
  Text("Text", &face->gameObject(), {0, 0}, size, caption.text, caption.fontSize, caption.color);
  return face->gameObject().AddComponent<wl::Button>();
}

wl::Button* IconButton(const std::string& name, wl::GameObject* parent, wl::Vec2 centre, float size,
                       const std::string& icon, float iconSize, wl::Color fallback, wl::Color iconFallback) {
  wl::Image* face = Picture(name, parent, centre, {size, size}, ResourcePaths::kButton圆钮, fallback);
  // The icon must not take the pointer, or it would cover the middle of the round face that
  // carries the button.
  Picture("Icon", &face->gameObject(), {0, 0}, {iconSize, iconSize}, icon, iconFallback)->raycastTarget = false;
  return face->gameObject().AddComponent<wl::Button>();
}

wl::Image* Bar(const std::string& name, wl::GameObject* parent, wl::Vec2 centre, wl::Vec2 size,
               const std::string& fillArt, wl::Color fillFallback, float amount) {
  // Made before the fill, at the same centre and size, so the fill lies over it and the track
  // shows only where the fill ends.
  Picture(name + "底", parent, centre, size, ResourcePaths::kBar底, kTrackFallback)->raycastTarget = false;
  wl::Image* fill = Picture(name, parent, centre, size, fillArt, fillFallback);
  fill->type = wl::Image::Type::Filled;
  fill->fillMethod = wl::Image::FillMethod::Horizontal;
  // An amount of 0.25 shows the left quarter of the bar; the rect itself keeps its full size.
  fill->SetFillAmount(amount);
  fill->raycastTarget = false;
  return fill;
}

wl::GameObject* Window(const std::string& name, wl::Color veil, wl::Vec2 size, const Caption& title) {
  wl::GameObject* root = &Node(name)->gameObject();
  Paint(root, "", veil);
  wl::GameObject* frame =
      &Picture("Frame", root, {0, 0}, size, ResourcePaths::kPanel面板_墨, palette::kInk, 48)->gameObject();
  // For a frame 800 high and a 50-unit title, the centre is 400 - 50 - 10 = 340 and the box is 80
  // high, so its top is at 380, 20 below the frame's edge. The width leaves 100 free on each side.
  Text("Title", frame, {0, size.y / 2 - title.fontSize - 10}, {size.x - 200, title.fontSize + 30}, title.text,
       title.fontSize, title.color);
  return frame;
}

wl::Slider* Slider(const std::string& name, wl::GameObject* parent, wl::Vec2 centre, wl::Vec2 size, wl::Color fill,
                   wl::Color handle, float value) {
  wl::Image* track = Picture(name, parent, centre, size, ResourcePaths::kBar底, kTrackFallback);
  auto* slider = track->gameObject().AddComponent<wl::Slider>();
  auto* area = Node("Area", &track->gameObject(), {0, 0}, {0, 0});
  area->StretchToParent();
  wl::Image* bar = Picture("Fill", &area->gameObject(), {0, 0}, {0, 0}, ResourcePaths::kBar经验条, fill);
  // Pins the fill to the track's left edge at full height with no width of its own; the slider
  // takes over its extent once it is given the rect.
  bar->rectTransform().SetAnchors({0, 0}, {0, 1});
  bar->raycastTarget = false;
  // The handle is twice as tall as the track, so a track 20 high gets a 40-unit knob that is
  // easier to grab.
  const float knob = size.y * 2;
  wl::Image* knobImage = Picture("Handle", &area->gameObject(), {0, 0}, {knob, knob}, ResourcePaths::kButton圆钮, handle);
  slider->SetFillRect(&bar->rectTransform());
  slider->SetHandleRect(&knobImage->rectTransform());
  slider->SetTargetGraphic(knobImage);
  // Comes after the fill and handle are attached, so both exist when the value is applied.
  slider->SetValueWithoutNotify(value);
  return slider;
}

wl::Toggle* Toggle(const std::string& name, wl::GameObject* parent, wl::Vec2 centre, const std::string& caption,
                   float fontSize, wl::Color ink, wl::ToggleGroup* group) {
  wl::Image* box = Picture(name, parent, centre, {56, 56}, ResourcePaths::kPanel格子, palette::kPaper);
  wl::Image* check = Picture("Checkmark", &box->gameObject(), {0, 0}, {36, 36}, "", palette::kCinnabar);
  check->raycastTarget = false;
  // The caption spans 40 to 260 from the box's centre, and the box ends at 28, which leaves a gap
  // of 12.
  Text("Text", &box->gameObject(), {150, 0}, {220, 56}, caption, fontSize, ink, wl::TextAlignment::MiddleLeft);
  auto* t = box->gameObject().AddComponent<wl::Toggle>();
  t->SetGraphic(check);
  t->SetGroup(group);
  return t;
}

wl::UIRect* ScrollGrid(const std::string& name, const std::string& contentName, wl::GameObject* parent,
                       wl::Vec2 centre, wl::Vec2 size, wl::Vec2 cellSize, wl::Vec2 spacing) {
  wl::Image* view = Picture(name, parent, centre, size, ResourcePaths::kPanel面板_墨, palette::kInk, 40);
  wl::UIRect* viewport = Node("Viewport", &view->gameObject(), {0, 0}, {0, 0});
  viewport->StretchToParent();
  // Insets the clipping area by 16 on every side so cells do not cover the frame's border: an 800
  // by 600 view shows 768 by 568.
  viewport->SetOffsetMin({16, 16});
  viewport->SetOffsetMax({-16, -16});
  viewport->gameObject().AddComponent<wl::RectMask>();
  Paint(&viewport->gameObject(), "", wl::Color::clear);  // drags on the gaps scroll too
  wl::UIRect* content = Node(contentName, &viewport->gameObject(), {0, 0}, {0, 0});
  // Spans the viewport's full width and hangs from its top edge. With the pivot at the top as
  // well, added height extends downward and the first row stays in place.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  auto* grid = content->gameObject().AddComponent<wl::GridLayout>();
  grid->cellSize = cellSize;
  grid->spacing = spacing;
  // The outer margin equals the gap between cells, horizontal pair first and then vertical, so the
  // grid is evenly spaced to its edges.
  grid->padding = {spacing.x, spacing.x, spacing.y, spacing.y};
  auto* scroll = view->gameObject().AddComponent<wl::ScrollView>();
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  // Cells belong under this content rect, not under the frame or the viewport, or the grid will
  // not arrange them.
  return content;
}

}  // namespace kit
