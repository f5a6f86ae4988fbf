#pragma once
// The content kit, canvas half: the few shapes every panel layout is built from. An element is
// placed by its centre relative to its parent's centre; a picture names its art by resource path
// (see core/ResourcePaths.h) and shows the fallback colour when the art is missing or not named,
// so every layout still reads without generated art. World pieces are in content/kit/WorldKit.h.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/UIRect.h"

namespace wl {
class Button;
class Image;
class Slider;
class Toggle;
class ToggleGroup;
}  // namespace wl

namespace kit {

// A bare element: a root of a panel or a cell, left at the rect's defaults.
wl::UIRect* Node(const std::string& name, wl::GameObject* parent = nullptr);
// An element of the given size with its centre at `centre` from the parent's centre.
wl::UIRect* Node(const std::string& name, wl::GameObject* parent, wl::Vec2 centre, wl::Vec2 size);

// Gives an element its picture (nine-sliced with an even border when border > 0), or the
// fallback colour when the art is empty or missing.
wl::Image* Paint(wl::GameObject* element, const std::string& art, wl::Color fallback, float border = 0);
// A new element with a picture, as Paint.
wl::Image* Picture(const std::string& name, wl::GameObject* parent, wl::Vec2 centre, wl::Vec2 size,
                   const std::string& art, wl::Color fallback, float border = 0);

// A new element with text; Kind is wl::Label or wl::RichLabel (colour tags).
template <class Kind = wl::Label>
Kind* Text(const std::string& name, wl::GameObject* parent, wl::Vec2 centre, wl::Vec2 size, const std::string& text,
           float fontSize, wl::Color color, wl::TextAlignment alignment = wl::TextAlignment::MiddleCenter) {
  auto* t = Node(name, parent, centre, size)->gameObject().AddComponent<Kind>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->alignment = alignment;
  return t;
}

// What a button says: its words fill the face, centred.
struct Caption {
  std::string text;
  float fontSize;
  wl::Color color;
};

// A framed button: a sliced picture with its caption on a child "Text".
wl::Button* Button(const std::string& name, wl::GameObject* parent, wl::Vec2 centre, wl::Vec2 size,
                   const std::string& art, wl::Color fallback, float border, const Caption& caption);
// A round button with an icon on a child "Icon" that lets taps through to the button.
wl::Button* IconButton(const std::string& name, wl::GameObject* parent, wl::Vec2 centre, float size,
                       const std::string& icon, float iconSize, wl::Color fallback, wl::Color iconFallback);

// A horizontal bar: a dark track (named name + "底") and over it the fill (named name) showing
// `amount` of its length from the left. Neither catches taps. Returns the fill.
wl::Image* Bar(const std::string& name, wl::GameObject* parent, wl::Vec2 centre, wl::Vec2 size,
               const std::string& fillArt, wl::Color fillFallback, float amount);

// A screen over the stage: a veil of that colour over everything (it catches stray taps) and in
// the middle an ink frame "Frame" of that size with its "Title" along the top. Returns the
// frame; the screen's root is its parent.
wl::GameObject* Window(const std::string& name, wl::Color veil, wl::Vec2 size, const Caption& title);

// A horizontal slider: the track (named name, with the dark bar art), the fill from the left
// and a round handle, its value set without telling anyone.
wl::Slider* Slider(const std::string& name, wl::GameObject* parent, wl::Vec2 centre, wl::Vec2 size, wl::Color fill,
                   wl::Color handle, float value);
// A check box with its caption to the right; the check mark shows while it is on.
wl::Toggle* Toggle(const std::string& name, wl::GameObject* parent, wl::Vec2 centre, const std::string& caption,
                   float fontSize, wl::Color ink, wl::ToggleGroup* group = nullptr);

// A framed box that scrolls a grid of cells (wheel and drag): the frame `name`, inside it a
// clipping "Viewport" and the grid parent `contentName`, which grows downward with its cells.
// Returns the grid parent.
wl::UIRect* ScrollGrid(const std::string& name, const std::string& contentName, wl::GameObject* parent,
                       wl::Vec2 centre, wl::Vec2 size, wl::Vec2 cellSize, wl::Vec2 spacing);

}  // namespace kit
