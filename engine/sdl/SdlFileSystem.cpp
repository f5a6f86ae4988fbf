// Files through SDL_RWops, so assets packed inside an APK read like any file.
#include <SDL.h>

#include <filesystem>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include "engine/FileSystem.h"

namespace wl {
namespace {

// File contents go through SDL_RWops, while folders and lookups use std::filesystem with an
// error_code, so that its failures come back as results and not as exceptions.
class SdlFileSystem : public FileSystem {
 public:
  bool IsFile(const std::string& path) override {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
  }

  bool Read(const std::string& path, std::string& out, size_t limit) override {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    const Sint64 size = SDL_RWsize(rw);
    // The size is checked before any memory is taken: a negative one means SDL cannot tell it, and
    // one equal to limit still passes. On refusal out is left as it was.
    bool ok = size >= 0 && static_cast<uint64_t>(size) <= limit;
    if (ok) {
      out.resize(static_cast<size_t>(size));
      // A short read counts as failure, though out has been resized by then; callers should use it
      // only on true.
      ok = size == 0 || SDL_RWread(rw, out.data(), 1, out.size()) == out.size();
    }
    SDL_RWclose(rw);
    return ok;
  }

  // Opening with "wb" empties an existing file, so after Failed the old contents are gone.
  WriteResult Write(const std::string& path, const std::string& bytes) override {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "wb");
    if (!rw) return WriteResult::CannotOpen;
    bool ok = bytes.empty() || SDL_RWwrite(rw, bytes.data(), 1, bytes.size()) == bytes.size();
    // The close stands first so that it runs even after a short write. Its result counts too,
    // since buffered bytes may reach the disk only then.
    ok = SDL_RWclose(rw) == 0 && ok;
    return ok ? WriteResult::Ok : WriteResult::Failed;
  }

  bool Remove(const std::string& path) override {
    std::error_code ec;
    return std::filesystem::remove(path, ec);
  }

  bool Rename(const std::string& from, const std::string& to, std::string& error) override {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec) error = ec.message();
    return !ec;
  }

  void CreateFolders(const std::string& path) override {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
  }

  // Looks at a link itself and not at what it points to, so a dangling link exists. A failed query
  // counts as absent.
  bool Exists(const std::string& path) override {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found && !ec;
  }

  // Gives bare names, subfolders included, in no set order. A folder that cannot be opened gives
  // an empty list, and an error midway ends it early.
  std::vector<std::string> List(const std::string& folder) override {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
      names.push_back(it->path().filename().string());
    return names;
  }

  bool LockFolder(const std::string& folder) override {
#if defined(_WIN32)
    (void)folder;
    return true;
#else
    // The descriptor stays open until the process ends, which releases the lock however it ends.
    const int fd = open((folder + "/wulin.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // LOCK_NB makes a folder locked elsewhere fail at once instead of waiting.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    close(fd);
    return false;
#endif
  }

  std::string UserDataFolder() override { return TakeSdlString(SDL_GetPrefPath("WulinStudio", "Wulin")); }
  std::string ProgramFolder() override { return TakeSdlString(SDL_GetBasePath()); }

 private:
  // SDL hands over ownership of these strings, so they are copied and freed with SDL_free; null
  // becomes an empty string.
  static std::string TakeSdlString(char* s) {
    if (!s) return {};
    std::string out = s;
    SDL_free(s);
    return out;
  }
};

}  // namespace

FileSystem& FileSystem::Get() {
  // Never freed: statics torn down at exit may still write files.
  static auto* files = new SdlFileSystem;
  return *files;
}

}  // namespace wl
