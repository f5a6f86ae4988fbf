#include "engine/Device.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/Engine.h"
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
    } else if (char* pref = SDL_GetPrefPath("WulinStudio", "Wulin")) {
      p = pref;
      SDL_free(pref);
    } else {
      p = "./save";
    }
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
  }
  return p;
}

void Device::SetPersistentDataPath(std::string path) {
  DataPath() = std::move(path);
  std::error_code ec;
  std::filesystem::create_directories(DataPath(), ec);
}

bool Device::FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool Device::ReadAllText(const std::string& path, std::string& out) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return false;
  Sint64 size = SDL_RWsize(rw);
  bool ok = size >= 0;
  if (ok) {
    out.resize(static_cast<size_t>(size));
    ok = size == 0 || SDL_RWread(rw, out.data(), 1, out.size()) == out.size();
  }
  SDL_RWclose(rw);
  return ok;
}

bool Device::WriteAllText(const std::string& path, const std::string& text) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "wb");
  if (!rw) {
    Log::Error("Cannot open for writing: " + path);
    return false;
  }
  bool ok = text.empty() || SDL_RWwrite(rw, text.data(), 1, text.size()) == text.size();
  ok = SDL_RWclose(rw) == 0 && ok;
  if (!ok) Log::Error("Write failed: " + path);
  return ok;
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

bool Device::DeleteFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::remove(path, ec);
}

bool Device::RenameFile(const std::string& from, const std::string& to) {
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  if (ec) Log::Error("Rename failed: " + from + " -> " + to + ": " + ec.message());
  return !ec;
}

void Device::KeepScreenAwake(bool awake) { Engine::Get().backend().KeepScreenAwake(awake); }
void Device::Quit() { Engine::Get().RequestQuit(); }
void Device::CopyToClipboard(const std::string& text) { Engine::Get().backend().SetClipboard(text); }
void Device::OpenURL(const std::string& url) { Engine::Get().backend().OpenURL(url); }

}  // namespace wl
