#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "gen/Manifest.h"

namespace assetgen {

// Lays the written pictures whose path starts with `prefix` out on one sheet,
// for reviewing the art by eye.
void writeContactSheet(const std::vector<ManifestEntry>& entries, const std::filesystem::path& assets,
                       const std::string& prefix, const std::filesystem::path& file);

}  // namespace assetgen
