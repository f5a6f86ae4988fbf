#pragma once
// Points the persistent data folder at a fresh temporary folder for one test and removes it
// afterwards, so tests never see each other's saves.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/Device.h"

class TestDataDir {
 public:
  TestDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wulin-data-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    path_ = made ? made : pattern;
    wl::Device::SetPersistentDataPath(path_);
  }
  ~TestDataDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TestDataDir(const TestDataDir&) = delete;
  TestDataDir& operator=(const TestDataDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  bool Has(const std::string& name) const { return wl::Device::FileExists(File(name)); }
  std::string Read(const std::string& name) const {
    std::string text;
    wl::Device::ReadAllText(File(name), text);
    return text;
  }
  void Write(const std::string& name, const std::string& bytes) const { wl::Device::WriteAllText(File(name), bytes); }

 private:
  std::string path_;
};
