/*
 * Makes folders under the system's temporary folder for tests, and can pass one to the engine as
 * its data folder or asset root. The two derived classes save the previous setting when built and
 * put it back when destroyed, so nested instances must end in the reverse order of their creation.
 * Folders are made and removed through the error_code overloads, so a failure there is ignored
 * rather than thrown.
 */
#include "tests/support/ScratchFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Device.h"
#include "engine/Resources.h"

namespace wl::test {
namespace {
// The data folder a scratch folder set. Asking the device instead would make the player's real
// folder when none was set yet.
std::string& ScratchDataPath() {
  static std::string path;
  return path;
}
}  // namespace

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "wulin-test-XXXXXX").string();
  const char* made = mkdtemp(pattern.data());
  path_ = made ? made : pattern;
  std::error_code ec;
  std::filesystem::create_directories(path_, ec);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

bool ScratchFolder::Has(const std::string& name) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(File(name), ec);
}

std::string ScratchFolder::Read(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void ScratchFolder::Write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path file = File(name);
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream(file, std::ios::binary) << bytes;
}

// The base has already made the folder, and previous_ is read before the body replaces it.
ScratchDataFolder::ScratchDataFolder() : previous_(ScratchDataPath()) {
  ScratchDataPath() = path();
  Device::SetPersistentDataPath(path());
}

ScratchDataFolder::~ScratchDataFolder() {
  // Runs before the base destructor, so the path is put back before the folder is deleted.
  ScratchDataPath() = previous_;
  if (!previous_.empty()) Device::SetPersistentDataPath(previous_);
}

ScratchAssetFolder::ScratchAssetFolder() : previous_(Resources::AssetRoot()) { Resources::SetAssetRoot(path()); }

ScratchAssetFolder::~ScratchAssetFolder() { Resources::SetAssetRoot(previous_); }

}  // namespace wl::test
