// Game-feel pictures: the ink splash a dying enemy leaves, the light beam over a top-grade
// drop, the elite's pennant and the boss's ring of flame. White where the game tints them.
#include <cmath>

#include "core/Brush.h"
#include "core/Effects.h"
#include "core/Fill.h"
#include "core/Palette.h"
#include "core/ResourcePaths.h"
#include "core/Rng.h"
#include "gen/Catalog.h"
#include "gen/Families.h"

namespace assetgen {

namespace {

// A blot of ink with drops flung round it.
Image drawInkSplash() {
    using namespace palette;
    Image img(192, 192);
    const Vec2 c{96.0f, 96.0f};
    Rng rng(15);
    fill(img, circle(c, 38.0f), radial(c, 44.0f, {{0.0f, ink}, {0.7f, inkSoft}, {1.0f, withAlpha(inkSoft, 0.6f)}}),
         Edge{1.5f, 7.0f, 9.0f, 3u});
    for (int i = 0; i < 14; ++i) {
        const float a = kPi * 2.0f * (static_cast<float>(i) + rng.range(-0.3f, 0.3f)) / 14.0f;
        const Vec2 dir{std::cos(a), std::sin(a)};
        const float reach = rng.range(52.0f, 84.0f);
        fill(img, taper(c + dir * 30.0f, c + dir * reach, rng.range(5.0f, 9.0f), rng.range(1.5f, 3.0f)), ink,
             Edge{1.2f, 1.5f, 4.0f, static_cast<std::uint32_t>(i) + 7u});
        fill(img, circle(c + dir * (reach + rng.range(4.0f, 10.0f)), rng.range(2.0f, 5.0f)), inkSoft);
    }
    return img;
}

// A tall soft column of light, brightest at its foot.
Image drawBeam() {
    Image img(64, 256);
    fill(img, box(Vec2{32.0f, 128.0f}, Vec2{22.0f, 128.0f}),
         linear(Vec2{32.0f, 0.0f}, Vec2{32.0f, 256.0f},
                {{0.0f, withAlpha(palette::white, 0.0f)}, {0.6f, withAlpha(palette::white, 0.45f)},
                 {1.0f, withAlpha(palette::white, 0.9f)}}),
         Edge{14.0f});
    fill(img, box(Vec2{32.0f, 150.0f}, Vec2{5.0f, 106.0f}),
         linear(Vec2{32.0f, 44.0f}, Vec2{32.0f, 256.0f},
                {{0.0f, withAlpha(palette::white, 0.0f)}, {1.0f, withAlpha(palette::white, 1.0f)}}),
         Edge{3.0f});
    return img;
}

// A swallow-tailed war pennant on a pole, worn on an elite's back.
Image drawPennant() {
    using namespace palette;
    Image img(96, 160);
    fill(img, capsule(Vec2{30.0f, 14.0f}, Vec2{30.0f, 150.0f}, 3.0f), woodDeep);
    fill(img, circle(Vec2{30.0f, 12.0f}, 5.0f), gold);
    fill(img, polygon({Vec2{33.0f, 20.0f}, Vec2{88.0f, 28.0f}, Vec2{70.0f, 46.0f}, Vec2{88.0f, 64.0f}, Vec2{33.0f, 72.0f}}),
         linear(Vec2{33.0f, 20.0f}, Vec2{88.0f, 64.0f}, {{0.0f, cinnabar}, {1.0f, cinnabarDeep}}), Edge{1.0f, 1.2f, 5.0f, 4u});
    fill(img, circle(Vec2{52.0f, 46.0f}, 9.0f), withAlpha(goldPale, 0.95f));
    fill(img, ring(Vec2{52.0f, 46.0f}, 9.0f, 2.0f), goldDeep);
    outline(img, ink, 2.5f);
    return img;
}

// A flat ring of flame seen from above, laid under a boss's feet.
Image drawBossRing() {
    using namespace palette;
    Image img(256, 128);
    const Vec2 c{128.0f, 64.0f};
    fill(img, ellipse(c, 118.0f, 54.0f), radial(c, 118.0f, {{0.0f, withAlpha(cinnabarDeep, 0.0f)}, {0.7f, withAlpha(cinnabarDeep, 0.35f)},
                                                             {1.0f, withAlpha(cinnabar, 0.0f)}}));
    BrushStyle lick;
    lick.width = 7.0f;
    lick.taper = Taper{1.0f, 0.2f, 0.05f};
    Rng rng(1003);
    for (int i = 0; i < 28; ++i) {
        const float a = kPi * 2.0f * static_cast<float>(i) / 28.0f;
        const Vec2 base = c + Vec2{std::cos(a) * 104.0f, std::sin(a) * 46.0f};
        const float h = rng.range(14.0f, 26.0f);
        lick.seed = rng.next();
        stroke(img, curve(base, base + Vec2{rng.range(-4.0f, 4.0f), -h * 0.5f}, base + Vec2{rng.range(-6.0f, 6.0f), -h}),
               linear(base, base + Vec2{0.0f, -h}, {{0.0f, ember}, {1.0f, withAlpha(flame, 0.4f)}}), lick);
    }
    fill(img, subtract(ellipse(c, 107.0f, 48.5f), ellipse(c, 102.0f, 45.5f)), withAlpha(gold, 0.9f));
    return img;
}

}  // namespace

void addFeelSprites(Catalog& catalog) {
    catalog.addPicture(ResourcePaths::kFx墨迹, drawInkSplash);
    catalog.addPicture(ResourcePaths::kItem光柱, drawBeam);
    catalog.addPicture(ResourcePaths::kEnemy精英旗, drawPennant);
    catalog.addPicture(ResourcePaths::kEnemyBOSS光环, drawBossRing);
}

}  // namespace assetgen
