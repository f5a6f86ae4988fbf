#pragma once
// Save files that change together. Each file is written beside its target first; a commit note
// then lists them, and only after that are they renamed into place, each target's previous
// version kept as "<name>.bak". A start that finds a note finishes its renames; temporary files
// without one are dropped. A kill at any moment leaves either the old set or the new one.
#include <string>
#include <string_view>
#include <vector>

class SaveSet {
 public:
  static constexpr std::string_view kBackupSuffix = ".bak";
  static constexpr std::string_view kCommitNote = "wulin.commit";

  // folder ends in '/'; every file of the set is in it.
  explicit SaveSet(std::string folder) : folder_(std::move(folder)) {}

  void Add(std::string fileName, std::string bytes);
  // false with the reason when the set could not be written; the old files are then current.
  bool Commit(std::string& error);
  const std::vector<std::string>& FileNames() const { return names_; }

  // Finishes a commit a kill interrupted and drops temporary files of the given save files.
  static void Recover(const std::string& folder, const std::vector<std::string>& fileNames);

 private:
  struct Rename {
    std::string temporary, target;  // file names in the folder
  };
  static bool Apply(const std::string& folder, const std::vector<Rename>& renames);

  std::string folder_;
  std::vector<std::string> names_;
  std::vector<std::string> bytes_;
};
