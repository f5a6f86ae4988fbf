#pragma once

#include "core/Image.h"
#include "core/Paint.h"

namespace assetgen {

// Joint positions of a standing figure facing left, in a 128-unit design box
// with the feet near y = 116. "Front" limbs are the ones nearer the viewer.
struct Pose {
    Vec2 head{62.0f, 36.0f};
    Vec2 neck{64.0f, 50.0f};
    Vec2 shoulderFront{50.0f, 55.0f};
    Vec2 shoulderBack{78.0f, 55.0f};
    Vec2 handFront{44.0f, 84.0f};
    Vec2 handBack{86.0f, 84.0f};
    Vec2 hip{64.0f, 84.0f};
    Vec2 footFront{54.0f, 114.0f};
    Vec2 footBack{74.0f, 114.0f};
};

Pose idlePose(float breath);          // breath 0..1
Pose walkPose(float phase);           // phase 0..1 over one stride
Pose attackPose(float progress);      // 0 wind-up .. 1 follow-through

// Maps design units onto a picture: scale, then offset.
struct DesignSpace {
    float scale = 1.0f;
    Vec2 offset{};

    Vec2 operator()(Vec2 p) const { return offset + p * scale; }
    float operator()(float d) const { return d * scale; }
};

// A limb as a tapered capsule in design units.
void drawLimb(Image& image, const DesignSpace& ds, Vec2 from, Vec2 to, float fromRadius, float toRadius, const Paint& paint);

}  // namespace assetgen
