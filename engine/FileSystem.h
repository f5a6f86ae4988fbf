#pragma once
// The platform's files: what Device and Resources read and write through, so a port (browser,
// phone) swaps the whole file layer in its own folder. engine/sdl provides it.
#include <cstddef>
#include <string>
#include <vector>

namespace wl {

class FileSystem {
 public:
  // The platform's file system, defined by the platform folder the program links (engine/sdl).
  static FileSystem& Get();
  virtual ~FileSystem() = default;

  enum class WriteResult { Ok, CannotOpen, Failed };

  virtual bool IsFile(const std::string& path) = 0;
  // False for a file larger than limit bytes, which is not read.
  virtual bool Read(const std::string& path, std::string& out, size_t limit) = 0;
  virtual WriteResult Write(const std::string& path, const std::string& bytes) = 0;
  virtual bool Remove(const std::string& path) = 0;
  // False with the reason in error.
  virtual bool Rename(const std::string& from, const std::string& to, std::string& error) = 0;
  virtual void CreateFolders(const std::string& path) = 0;
  // True when anything (file, folder, device, dangling link) has this name.
  virtual bool Exists(const std::string& path) = 0;
  // The names of a folder's entries; empty when it cannot be read.
  virtual std::vector<std::string> List(const std::string& folder) = 0;
  // Takes the lock file "wulin.lock" in the folder for the rest of the process; false when another
  // process holds it.
  virtual bool LockFolder(const std::string& folder) = 0;

  // The per-user folder for the game's saves, ending in '/'; empty when the platform has none.
  virtual std::string UserDataFolder() = 0;
  // The folder of the running program, ending in '/'; empty when unknown.
  virtual std::string ProgramFolder() = 0;
};

}  // namespace wl
