#pragma once
// Device services: the persistent data folder and its files, screen wake, quit, clipboard, links.
#include <string>

namespace wl {

class Device {
 public:
  // WULIN_DATA_DIR when set, else the platform's per-user folder for the game. Created on demand.
  static const std::string& PersistentDataPath();
  static void SetPersistentDataPath(std::string path);  // tests

  static bool FileExists(const std::string& path);
  static bool ReadAllText(const std::string& path, std::string& out);  // through the platform, so APK assets work
  static bool WriteAllText(const std::string& path, const std::string& text);
  // Writes a temporary file beside the target and renames it over, so a crash or a full disk
  // never leaves a half-written file behind.
  static bool WriteAllTextAtomic(const std::string& path, const std::string& text);
  static bool DeleteFile(const std::string& path);
  static bool RenameFile(const std::string& from, const std::string& to);

  static void KeepScreenAwake(bool awake);
  static void Quit();
  static void CopyToClipboard(const std::string& text);
  static void OpenURL(const std::string& url);
};

}  // namespace wl
