#pragma once

#include <cstdint>
#include <string>

#include "core/Color.h"
#include "core/Image.h"

namespace assetgen {

enum class Scenery { BambooForest, Loess, SnowMountain };

// The look of one playable scene ("S1001".."S1003").
struct StageTheme {
    std::string scene;
    Scenery scenery;
    Rgba ground;       // main ground colour
    Rgba groundDark;   // patches and shadows
    Rgba detail;       // leaves, pebbles, drift highlights
    Rgba sky;
    Rgba mountain;
    Rgba rock;
    Rgba rockCap;      // moss, sand or snow on top of rocks
    Rgba plaster;      // wall face
    std::uint32_t seed;
};

const StageTheme& stageTheme(int index);
constexpr int kStageCount = 3;

Image drawGroundTile(const StageTheme& theme);
Image drawGroundNoise();  // the blotches over every ground
Image drawFarBackdrop(const StageTheme& theme);
Image drawMidBackdrop(const StageTheme& theme);
Image drawRock(const StageTheme& theme);
Image drawTree(const StageTheme& theme);
Image drawWall(const StageTheme& theme);

}  // namespace assetgen
