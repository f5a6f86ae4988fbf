/*
 * Static front for files, the save folder and device services: file calls go to the platform's
 * FileSystem, the others to the Engine and its current backend. The save folder is one shared
 * string, resolved on first use and kept until SetPersistentDataPath replaces it. Atomic writes
 * pass through a temporary file tagged for this process, then a rename.
 */
#include "engine/Device.h"

#include <cstdlib>
#include <random>

#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"

namespace wl {
namespace {
std::string& DataPath() {
  static std::string p;
  return p;
}

// Random rather than the process id, which a platform may not give and which repeats.
const std::string& ProcessTag() {
  static const std::string tag = [] {
    std::random_device device;
    // Two 32-bit draws are joined to fill the 64-bit seed.
    std::mt19937_64 bits((static_cast<uint64_t>(device()) << 32) ^ device());
    constexpr char kDigits[] = "0123456789abcdef";
    std::string out(12, '0');
    for (auto& c : out) c = kDigits[bits() % 16];
    return out;
  }();
  return tag;
}

// The rename at which the test hook ends the process; 0 when the hook is off.
long RenameToDieAt() {
  static const long k = [] {
    const char* env = std::getenv("WULIN_TEST_KILL_AT_RENAME");
    return env ? std::strtol(env, nullptr, 10) : 0L;
  }();
  return k;
}
}  // namespace

const std::string& Device::PersistentDataPath() {
  auto& p = DataPath();
  if (p.empty()) {
    // A variable that is set but blank counts as unset. Whichever folder is chosen loses its
    // trailing slashes, so "/saves//" becomes "/saves", while a bare "/" is kept.
    if (const char* env = std::getenv("WULIN_DATA_DIR"); env && *env) {
      p = env;
    } else if (std::string pref = FileSystem::Get().UserDataFolder(); !pref.empty()) {
      p = std::move(pref);
    } else {
      p = "./save";
    }
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    FileSystem::Get().CreateFolders(p);
  }
  return p;
}

void Device::SetPersistentDataPath(std::string path) {
  DataPath() = std::move(path);
  FileSystem::Get().CreateFolders(DataPath());
}

// Asking for the path first also resolves it and creates the folder that the lock file goes into.
bool Device::LockPersistentDataPath() { return FileSystem::Get().LockFolder(PersistentDataPath()); }

bool Device::FileExists(const std::string& path) { return FileSystem::Get().IsFile(path); }
bool Device::PathExists(const std::string& path) { return FileSystem::Get().Exists(path); }
std::vector<std::string> Device::ListFolder(const std::string& folder) { return FileSystem::Get().List(folder); }

bool Device::ReadAllText(const std::string& path, std::string& out, size_t limit) {
  return FileSystem::Get().Read(path, out, limit);
}

bool Device::WriteAllText(const std::string& path, const std::string& text) {
  switch (FileSystem::Get().Write(path, text)) {
    case FileSystem::WriteResult::Ok: return true;
    case FileSystem::WriteResult::CannotOpen: Log::Error("Cannot open for writing: " + path); return false;
    case FileSystem::WriteResult::Failed: break;
  }
  Log::Error("Write failed: " + path);
  return false;
}

bool Device::WriteAllTextAtomic(const std::string& path, const std::string& text) {
  const std::string tmp = TemporaryPathFor(path);
  if (!WriteAllText(tmp, text)) {
    // The target has not been touched yet, so a failure here costs only the temporary file and the
    // old contents stay.
    DeleteFile(tmp);
    return false;
  }
  if (!RenameFile(tmp, path)) {
    DeleteFile(tmp);
    return false;
  }
  return true;
}

std::string Device::TemporaryPathFor(const std::string& path) {
  // With the tag 0123456789ab, "a.json" gives "a.json.0123456789ab.tmp". Staying in the target's
  // folder keeps the rename from having to move data between file systems.
  return path + "." + ProcessTag() + std::string(kTemporarySuffix);
}

bool Device::DeleteFile(const std::string& path) { return FileSystem::Get().Remove(path); }

bool Device::RenameFile(const std::string& from, const std::string& to) {
  static long renames = 0;
  // Renames are counted only while the hook is on. With k = 3 two go through and the third call
  // ends the process; _Exit runs no destructors or exit handlers, so nothing is tidied up on the
  // way out.
  if (const long k = RenameToDieAt(); k > 0 && ++renames == k) std::_Exit(kKilledAtRenameExit);
  std::string error;
  if (FileSystem::Get().Rename(from, to, error)) return true;
  Log::Error("Rename failed: " + from + " -> " + to + ": " + error);
  return false;
}

void Device::KeepScreenAwake(bool awake) { Engine::Get().backend().KeepScreenAwake(awake); }
// Only raises a flag, so the current frame still runs to its end.
void Device::Quit() { Engine::Get().RequestQuit(); }
void Device::CopyToClipboard(const std::string& text) { Engine::Get().backend().SetClipboard(text); }
void Device::OpenURL(const std::string& url) { Engine::Get().backend().OpenURL(url); }

}  // namespace wl
