#pragma once
// A fresh folder under the system's temporary folder for one test, removed with its contents
// afterwards, so tests never see each other's files.
#include <string>

namespace wl::test {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  bool Has(const std::string& name) const;
  std::string Read(const std::string& name) const;
  void Write(const std::string& name, const std::string& bytes) const;  // folders on the way are made

 private:
  std::string path_;
};

// A scratch folder that is the persistent data folder (saves, logs) while it lives; the data
// folder of the enclosing scratch folder comes back afterwards.
class ScratchDataFolder : public ScratchFolder {
 public:
  ScratchDataFolder();
  ~ScratchDataFolder();

 private:
  std::string previous_;
};

// A scratch folder that is the asset root while it lives; the previous root comes back afterwards.
class ScratchAssetFolder : public ScratchFolder {
 public:
  ScratchAssetFolder();
  ~ScratchAssetFolder();

 private:
  std::string previous_;
};

}  // namespace wl::test
