// The hero, facing left at scale 1: idle, walk and attack frames, the foot
// shadow and the dash afterimage (an ink-blue silhouette of the idle frame).
#include <string>
#include <vector>

#include "art/Figure.h"
#include "core/Brush.h"
#include "core/Effects.h"
#include "core/Fill.h"
#include "core/Palette.h"
#include "core/ResourcePaths.h"
#include "gen/Catalog.h"
#include "gen/Families.h"

namespace assetgen {

namespace {

// Frames share this square canvas, and drawAfterimage relies on it: its placement point 64, 64 is
// half of 128, so a new size means changing that point too.
constexpr int kHero = 128;

// Points and width arrive in design units and go through ds here, so callers pass raw pose
// coordinates. Converting them beforehand would apply the mapping twice.
void ribbon(Image& img, const DesignSpace& ds, Vec2 from, Vec2 mid, Vec2 to, float width, Rgba color, std::uint32_t seed) {
    BrushStyle style;
    style.width = ds(width);
    style.taper = Taper{0.8f, 0.15f, 0.2f};
    style.dry = 0.2f;
    style.seed = seed;
    stroke(img, curve(ds(from), ds(mid), ds(to)), solid(color), style);
}

// Paints back to front: ribbons, back limbs, torso, front limbs, head. Later fills cover earlier
// ones, so the order of the calls is what gives the figure depth. wind moves only the ribbons; the
// body depends on the pose alone.
Image drawHero(const Pose& p, float wind) {
    using namespace palette;
    Image img(kHero, kHero);
    const DesignSpace ds{1.0f, Vec2{0.0f, 2.0f}};
    const Rgba robe = indigo, robeDark = shade(indigo, 0.35f);
    // Sash tails and headband ribbons stream behind (to the right).
    ribbon(img, ds, p.hip + Vec2{8.0f, -2.0f}, p.hip + Vec2{22.0f, 2.0f + wind}, p.hip + Vec2{34.0f, -4.0f + wind * 2.0f}, 3.0f,
           cinnabarDeep, 3u);
    // wind shifts the middle point once and the tip twice, so the free end swings further than the
    // root, which stays fixed to the head. With wind 2 the middle goes from -4 to -2 and the tip
    // from -12 to -8.
    ribbon(img, ds, p.head + Vec2{10.0f, -6.0f}, p.head + Vec2{24.0f, -4.0f + wind}, p.head + Vec2{36.0f, -12.0f + wind * 2.0f},
           2.6f, cinnabar, 4u);
    // Back limbs.
    drawLimb(img, ds, p.hip + Vec2{6.0f, 0.0f}, p.footBack, 7.0f, 4.5f, solid(shade(robeDark, 0.3f)));
    fill(img, ellipse(ds(p.footBack + Vec2{-3.0f, 1.0f}), ds(7.0f), ds(3.5f)), ink);
    drawLimb(img, ds, p.shoulderBack, p.handBack, 6.0f, 5.0f, solid(robeDark));
    fill(img, circle(ds(p.handBack), ds(3.6f)), shade(skin, 0.2f));
    // Torso and skirt.
    const Vec2 waistL = p.hip + Vec2{-12.0f, -2.0f}, waistR = p.hip + Vec2{12.0f, -2.0f};
    // The corners go round the perimeter: front shoulder, back shoulder, right waist, left waist.
    // Swapping the last two would make the outline cross itself.
    fill(img, polygon({ds(p.shoulderFront + Vec2{-2.0f, -2.0f}), ds(p.shoulderBack + Vec2{2.0f, -2.0f}), ds(waistR), ds(waistL)}),
         linear(ds(p.shoulderFront), ds(p.shoulderBack), {{0.0f, lighten(robe, 0.15f)}, {1.0f, robeDark}}));
    // The skirt shares waistL and waistR with the torso, so the two shapes meet without a gap in
    // any pose.
    fill(img, polygon({ds(waistL), ds(waistR), ds(p.hip + Vec2{16.0f, 20.0f}), ds(p.hip + Vec2{-18.0f, 20.0f})}),
         linear(ds(waistL), ds(p.hip + Vec2{0.0f, 20.0f}), {{0.0f, robe}, {1.0f, robeDark}}));
    fill(img, polygon({ds(p.neck + Vec2{-5.0f, -1.0f}), ds(p.neck + Vec2{3.0f, -1.0f}), ds(p.hip + Vec2{-2.0f, -6.0f})}), paper);
    // The sash goes on after torso, skirt and collar because it hides their joins. It spans about
    // 6.2 above the hip to 0.2 below, which covers the waist seam at 2 above and the collar tip at
    // 6 above.
    fill(img, box(ds(p.hip + Vec2{0.0f, -3.0f}), Vec2{ds(13.0f), ds(3.2f)}, ds(1.5f)), cinnabar);
    // Front limbs.
    drawLimb(img, ds, p.hip + Vec2{-6.0f, 2.0f}, p.footFront, 7.5f, 4.8f, solid(shade(robeDark, 0.15f)));
    fill(img, ellipse(ds(p.footFront + Vec2{-3.0f, 1.0f}), ds(7.5f), ds(3.6f)), ink);
    drawLimb(img, ds, p.shoulderFront, p.handFront, 6.5f, 6.0f, solid(lighten(robe, 0.1f)));
    fill(img, circle(ds(p.handFront), ds(4.0f)), skin);
    // Head: face turned left, hair in a top knot.
    fill(img, circle(ds(p.head), ds(12.0f)), radial(ds(p.head + Vec2{-4.0f, -3.0f}), ds(16.0f), {{0.0f, lighten(skin, 0.2f)}, {1.0f, shade(skin, 0.15f)}}));
    // Cutting a circle shifted down and to the left out of the larger one leaves a crescent of
    // hair over the top and back of the head, with the face showing on the left.
    fill(img, subtract(circle(ds(p.head + Vec2{3.0f, -2.0f}), ds(12.5f)), circle(ds(p.head + Vec2{-5.0f, 4.0f}), ds(10.0f))), ink);
    fill(img, circle(ds(p.head + Vec2{6.0f, -14.0f}), ds(5.5f)), ink);
    // Must follow the hair fills, or the headband would disappear under them.
    fill(img, box(ds(p.head + Vec2{1.0f, -7.0f}), Vec2{ds(12.0f), ds(2.0f)}, ds(1.0f), -0.12f), cinnabar);
    fill(img, capsule(ds(p.head + Vec2{-8.0f, -1.0f}), ds(p.head + Vec2{-3.0f, -1.5f}), ds(1.1f)), ink);
    fill(img, capsule(ds(p.head + Vec2{-9.0f, -4.5f}), ds(p.head + Vec2{-3.0f, -5.0f}), ds(0.8f)), ink);
    // Runs last so that the line goes round the finished figure, ribbons included, and not round
    // each part.
    outline(img, ink, 2.0f);
    return img;
}

Image drawShadow() {
    Image img(96, 40);
    // The gradient radius matches the long half axis of 40, but the ellipse is only 14 high. At
    // its top and bottom the gradient has got to 14 / 40 = 0.35, where alpha is still about 0.45,
    // so the fade to zero happens only towards the left and right ends.
    fill(img, ellipse(Vec2{48.0f, 20.0f}, 40.0f, 14.0f), radial(Vec2{48.0f, 20.0f}, 40.0f,
                                                              {{0.0f, withAlpha(palette::ink, 0.55f)}, {0.7f, withAlpha(palette::ink, 0.35f)}, {1.0f, withAlpha(palette::ink, 0.0f)}}),
         Edge{4.0f});
    return img;
}

Image drawAfterimage() {
    Image img(kHero, kHero);
    const Image hero = drawHero(idlePose(0.0f), 0.0f);
    composite(img, hero, Placement{Vec2{64.0f, 64.0f}, 1.0f, 0.0f, Rgba{1.0f, 1.0f, 1.0f, 0.6f}});
    // Tinting comes before the glow, so the glow keeps its own indigo and is not pulled towards
    // this blue.
    recolor(img, hex(0x6F9BE8), 0.75f);
    glow(img, withAlpha(palette::indigo, 0.8f), 6.0f);
    return img;
}

}  // namespace

void addHeroPictures(Catalog& catalog) {
    for (int i = 0; i < ResourcePaths::kHeroIdleFrames; ++i) {
        // i is captured by value, so each picture keeps its own frame number however late the
        // catalog runs the lambda. The phase is a fixed step per frame, not a share of the frame
        // count: raising the count extends the phase range and does not make the steps finer.
        catalog.addPicture(ResourcePaths::HeroFrame(ResourcePaths::kHeroIdle, i), [i] { return drawHero(idlePose(0.5f * static_cast<float>(i)), 0.0f); });
    }
    for (int i = 0; i < ResourcePaths::kHeroWalkFrames; ++i) {
        // The ribbons alternate between wind 0 and 2 on even and odd frames, so they flutter while
        // the legs step.
        catalog.addPicture(ResourcePaths::HeroFrame(ResourcePaths::kHeroWalk, i),
                           [i] { return drawHero(walkPose(0.25f * static_cast<float>(i)), static_cast<float>(i % 2) * 2.0f); });
    }
    for (int i = 0; i < ResourcePaths::kHeroAttackFrames; ++i) {
        catalog.addPicture(ResourcePaths::HeroFrame(ResourcePaths::kHeroAttack, i),
                           [i] { return drawHero(attackPose(0.5f * static_cast<float>(i)), 3.0f); });
    }
    catalog.addPicture(ResourcePaths::kPlayerShadow, drawShadow);
    catalog.addPicture(ResourcePaths::kFx残影冲刺, drawAfterimage);
}

}  // namespace assetgen
