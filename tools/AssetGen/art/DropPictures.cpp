// Ground drops: the experience orb "美术资源/UI/item/DD1" and the white glow
// behind a drop, which the game tints (red for elites, by grade for items).
#include "core/Brush.h"
#include "core/Effects.h"
#include "core/Fill.h"
#include "core/Palette.h"
#include "core/ResourcePaths.h"
#include "gen/Catalog.h"
#include "gen/Families.h"

namespace assetgen {

namespace {

constexpr Vec2 kC{64.0f, 64.0f};

Image drawOrb() {
    using namespace palette;
    Image img(128, 128);
    fill(img, circle(kC, 40.0f), radial(kC + Vec2{-12.0f, -14.0f}, 62.0f,
                                      {{0.0f, lighten(jadePale, 0.6f)}, {0.35f, jade}, {0.8f, jadeDeep}, {1.0f, shade(jadeDeep, 0.4f)}}));
    // A gold qi swirl inside the pearl.
    BrushStyle swirl;
    swirl.width = 4.5f;
    swirl.taper = Taper{0.3f, 0.4f, 0.05f};
    stroke(img, arc(kC, 22.0f, -0.4f, 3.6f, 28), solid(withAlpha(goldPale, 0.9f)), swirl);
    stroke(img, arc(kC + Vec2{4.0f, 4.0f}, 10.0f, 2.4f, 6.0f, 20), solid(withAlpha(goldPale, 0.8f)), swirl);
    fill(img, ellipse(kC + Vec2{-15.0f, -18.0f}, 10.0f, 6.0f, -0.6f), withAlpha(white, 0.75f));
    fill(img, ring(kC, 40.0f, 3.0f), gold);
    outline(img, ink, 3.0f);
    glow(img, goldPale, 8.0f, 1.0f);
    return img;
}

Image drawDropGlow() {
    Image img(128, 128);
    fill(img, circle(kC, 62.0f), radial(kC, 62.0f, {{0.0f, withAlpha(palette::white, 0.9f)}, {0.45f, withAlpha(palette::white, 0.45f)},
                                                      {1.0f, withAlpha(palette::white, 0.0f)}}),
         Edge{2.0f});
    return img;
}

}  // namespace

void addDropPictures(Catalog& catalog) {
    catalog.addPicture(ResourcePaths::kItemDD1, drawOrb);
    catalog.addPicture(ResourcePaths::kItem光晕, drawDropGlow);
}

}  // namespace assetgen
