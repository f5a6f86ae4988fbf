/*
 * Computes joint positions for a standing, walking or striking figure and paints single limbs.
 * Each pose function starts from the default Pose and shifts joints according to its argument; y
 * grows downward, so subtracting raises a joint. Idle and walk use full sine periods and therefore
 * loop without a jump. drawLimb takes design units and converts them through the DesignSpace.
 */
#include "art/Figure.h"

#include <algorithm>
#include <cmath>

#include "core/Fill.h"

namespace assetgen {

Pose idlePose(float breath) {
    Pose p;
    const float lift = std::sin(breath * kTau) * 1.2f;
    p.head.y -= lift;
    p.neck.y -= lift;
    p.shoulderFront.y -= lift;
    p.shoulderBack.y -= lift;
    p.handFront.y -= lift * 0.5f;
    p.handBack.y -= lift * 0.5f;
    return p;
}

Pose walkPose(float phase) {
    Pose p;
    // At phase 0.25 s is 1: the feet are furthest apart, the back one is lifted by 5, and bob is
    // 0. The body is highest as the feet pass.
    const float s = std::sin(phase * kTau), bob = std::fabs(std::cos(phase * kTau)) * 2.0f;
    p.footFront = Vec2{54.0f - s * 12.0f, 114.0f - std::max(0.0f, -s) * 5.0f};
    p.footBack = Vec2{74.0f + s * 12.0f, 114.0f - std::max(0.0f, s) * 5.0f};
    p.handFront = Vec2{44.0f + s * 8.0f, 84.0f - bob};
    p.handBack = Vec2{86.0f - s * 8.0f, 84.0f - bob};
    for (Vec2* v : {&p.head, &p.neck, &p.shoulderFront, &p.shoulderBack, &p.hip}) {
        v->y -= bob;
    }
    return p;
}

Pose attackPose(float progress) {
    Pose p;
    // The leading arm sweeps from raised overhead, forward, to low in front.
    const float angle = mix(-1.3f, -3.9f, progress);
    p.handFront = p.shoulderFront + polar(angle, 28.0f);
    p.handBack = Vec2{80.0f, 76.0f};
    const float lunge = std::sin(progress * kPi) * 6.0f;
    for (Vec2* v : {&p.head, &p.neck, &p.shoulderFront, &p.shoulderBack}) {
        v->x -= lunge;
    }
    p.footFront.x -= 8.0f;
    p.footBack.x += 6.0f;
    return p;
}

void drawLimb(Image& image, const DesignSpace& ds, Vec2 from, Vec2 to, float fromRadius, float toRadius, const Paint& paint) {
    fill(image, taper(ds(from), ds(to), ds(fromRadius), ds(toRadius)), paint);
}

}  // namespace assetgen
