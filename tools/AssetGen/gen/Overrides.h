#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// A file an artist put in the override folder.
struct Override {
    std::string path;        // resource path, no extension
    std::string extension;
};

// Copies every picture and sound found under `from` to the same place under
// `to`, replacing what was generated there. Other files (notes, readmes) stay.
std::vector<Override> applyOverrides(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace assetgen
