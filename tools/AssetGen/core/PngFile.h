#pragma once

#include <filesystem>
#include <optional>

#include "core/Image.h"

namespace assetgen {

void savePng(const Image& image, const std::filesystem::path& file);
// Reads a PNG back into an image (used for the review sheet, which shows overrides too).
std::optional<Image> loadPng(const std::filesystem::path& file);

struct PictureSize {
    int width = 0;
    int height = 0;
};
// Size from the PNG header alone; nothing when the file is not a PNG.
std::optional<PictureSize> readPngSize(const std::filesystem::path& file);

}  // namespace assetgen
