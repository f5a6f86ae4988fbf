#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "audio/Wave.h"
#include "core/Image.h"

namespace assetgen {

// One default asset: its resource path (slash-separated, no extension) and
// how to write it.
struct Asset {
    std::string path;
    std::string extension;   // "png" or "wav"
    std::function<void(const std::filesystem::path& file)> write;
};

class Catalog {
public:
    void addPicture(std::string path, std::function<Image()> draw);
    void addSound(std::string path, std::function<Wave()> make);

    const std::vector<Asset>& assets() const { return assets_; }

private:
    std::vector<Asset> assets_;
};

// Every default picture and sound of the game.
Catalog defaultCatalog();

}  // namespace assetgen
