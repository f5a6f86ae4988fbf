#pragma once
// Device services: the persistent data folder and its files, screen wake, quit, clipboard, links.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

class Device {
 public:
  // WULIN_DATA_DIR when set, else the platform's per-user folder for the game. Created on demand.
  static const std::string& PersistentDataPath();
  static void SetPersistentDataPath(std::string path);  // tests

  // Takes the data folder for this process, so a second game on the same saves is refused;
  // false when another process holds it.
  static bool LockPersistentDataPath();

  static bool FileExists(const std::string& path);  // a regular file (or a link to one)
  static bool PathExists(const std::string& path);  // anything at all by that name
  static std::vector<std::string> ListFolder(const std::string& folder);
  // Through the platform, so APK assets work; false for a file larger than limit bytes.
  static bool ReadAllText(const std::string& path, std::string& out, size_t limit = kMaxReadBytes);
  static bool WriteAllText(const std::string& path, const std::string& text);
  // Writes a temporary file beside the target and renames it over, so a crash or a full disk
  // never leaves a half-written file behind.
  static bool WriteAllTextAtomic(const std::string& path, const std::string& text);
  // The temporary file beside path that this process writes it through: unique per process,
  // so two programs writing the same file never share one.
  static std::string TemporaryPathFor(const std::string& path);
  static constexpr std::string_view kTemporarySuffix = ".tmp";
  static bool DeleteFile(const std::string& path);
  // With WULIN_TEST_KILL_AT_RENAME=k in the environment the process dies, as a kill would,
  // just before its k-th rename: the kill tests restart the game from what that leaves.
  static bool RenameFile(const std::string& from, const std::string& to);
  static constexpr int kKilledAtRenameExit = 86;
  static constexpr size_t kMaxReadBytes = size_t{256} << 20;

  static void KeepScreenAwake(bool awake);
  static void Quit();
  static void CopyToClipboard(const std::string& text);
  static void OpenURL(const std::string& url);
};

}  // namespace wl
