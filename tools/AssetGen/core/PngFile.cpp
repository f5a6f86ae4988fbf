/*
 * Moves pictures between memory and PNG files through SDL, and can read a PNG's size without
 * decoding it. Saving reports failure by throwing, whereas both readers return an empty optional,
 * so callers can carry on past a bad file.
 */
#include "core/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace assetgen {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

void savePng(const Image& image, const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes = image.toRgba8();
    // The surface borrows these bytes instead of copying them. Since bytes is declared first, it
    // is destroyed after the surface.
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), image.width(), image.height(), 32,
                                                       image.width() * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
    }
}

std::optional<Image> loadPng(const std::filesystem::path& file) {
    Surface loaded(IMG_Load(file.string().c_str()));
    if (!loaded) {
        return std::nullopt;
    }
    // Converting to one layout lets the loop below read r, g, b, a byte by byte whatever format
    // the file used.
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    const auto* rows = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        for (int x = 0; x < rgba->w; ++x) {
            // Rows may be padded, so step by pitch and not by width * 4.
            const std::uint8_t* p = rows + y * rgba->pitch + x * 4;
            // Blending onto the new, transparent image at full coverage simply premultiplies the
            // straight colour.
            image.blend(x, y, Rgba{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f}, 1.0f);
        }
    }
    return image;
}

std::optional<PictureSize> readPngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Covers the 8-byte signature, the first chunk's length and type, then width at offset 16 and
    // height at 20. Shorter files fail the read.
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) {
        return std::nullopt;
    }
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (!std::equal(signature.begin(), signature.end(), head.begin())) {
        return std::nullopt;
    }
    const auto be32 = [&](int at) {
        // PNG numbers are big-endian: bytes 0, 0, 1, 0 give 256.
        return static_cast<int>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]);
    };
    return PictureSize{be32(16), be32(20)};
}

}  // namespace assetgen
