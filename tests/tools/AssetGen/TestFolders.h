#pragma once

#include <filesystem>
#include <string>

namespace assetgen::testing {

// A new empty folder for one test, removed when the test program ends.
std::filesystem::path freshFolder(const std::string& name);

// The default assets, generated once per test program (no overrides).
const std::filesystem::path& generatedAssets();

}  // namespace assetgen::testing
