#pragma once
// The shape of a picture in plain white (its alpha kept), made once per picture and freed with
// it: tinted, it lays a flash over a sprite or draws an outline round it.
#include "engine/render/Texture.h"

namespace wl::Silhouette {

// The cached white shape of `picture`, rebuilt when the picture's pixels change.
const Texture& Of(const Texture& picture);
// Pictures with a cached shape (tests).
int CachedCount();

}  // namespace wl::Silhouette
