#include "engine/Device.h"

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"

namespace wl {
namespace {
std::string& DataPath() {
  static std::string p;
  return p;
}
}  // namespace

const std::string& Device::PersistentDataPath() {
  auto& p = DataPath();
  if (p.empty()) {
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

bool Device::FileExists(const std::string& path) { return FileSystem::Get().IsFile(path); }

bool Device::ReadAllText(const std::string& path, std::string& out) { return FileSystem::Get().Read(path, out); }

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
  std::string tmp = path + ".tmp";
  if (!WriteAllText(tmp, text)) {
    DeleteFile(tmp);
    return false;
  }
  if (!RenameFile(tmp, path)) {
    DeleteFile(tmp);
    return false;
  }
  return true;
}

bool Device::DeleteFile(const std::string& path) { return FileSystem::Get().Remove(path); }

bool Device::RenameFile(const std::string& from, const std::string& to) {
  std::string error;
  if (FileSystem::Get().Rename(from, to, error)) return true;
  Log::Error("Rename failed: " + from + " -> " + to + ": " + error);
  return false;
}

void Device::KeepScreenAwake(bool awake) { Engine::Get().backend().KeepScreenAwake(awake); }
void Device::Quit() { Engine::Get().RequestQuit(); }
void Device::CopyToClipboard(const std::string& text) { Engine::Get().backend().SetClipboard(text); }
void Device::OpenURL(const std::string& url) { Engine::Get().backend().OpenURL(url); }

}  // namespace wl
