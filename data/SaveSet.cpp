#include "data/SaveSet.h"

#include <algorithm>
#include <sstream>

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/SaveStorage.h"

namespace {
using wl::Device;

std::string NameIn(const std::string& path, const std::string& folder) { return path.substr(folder.size()); }

// A note line names the temporary file and the file it becomes; anything else is not ours to rename.
bool Plausible(const std::string& temporary, const std::string& target) {
  const auto plain = [](const std::string& n) { return !n.empty() && n.find('/') == std::string::npos && n[0] != '.'; };
  return plain(temporary) && plain(target) && temporary.starts_with(target + ".") &&
         temporary.ends_with(Device::kTemporarySuffix) && temporary.size() > target.size() + 1 + Device::kTemporarySuffix.size();
}
}  // namespace

void SaveSet::Add(std::string fileName, std::string bytes) {
  names_.push_back(std::move(fileName));
  bytes_.push_back(std::move(bytes));
}

bool SaveSet::Commit(std::string& error) {
  // A folder or a device in a target's place cannot be replaced: refuse before anything changes.
  for (const auto& name : names_) {
    const std::string target = folder_ + name;
    if (Device::PathExists(target) && !Device::FileExists(target)) {
      error = "不是普通文件，无法替换: " + target;
      return false;
    }
  }
  std::vector<Rename> renames;
  const auto dropTemporaries = [&] {
    for (const auto& r : renames) Device::DeleteFile(folder_ + r.temporary);
  };
  for (size_t i = 0; i < names_.size(); ++i) {
    const std::string temporary = Device::TemporaryPathFor(folder_ + names_[i]);
    renames.push_back({NameIn(temporary, folder_), names_[i]});
    if (!Device::WriteAllText(temporary, bytes_[i])) {
      dropTemporaries();
      error = "写入失败: " + temporary;
      return false;
    }
  }
  // One file needs no note: its own rename is the commit.
  const bool noted = renames.size() > 1;
  if (noted) {
    std::string note;
    for (const auto& r : renames) note += r.temporary + "\t" + r.target + "\n";
    if (!Device::WriteAllTextAtomic(folder_ + std::string(kCommitNote), note)) {
      dropTemporaries();
      error = "无法写入提交记录: " + folder_ + std::string(kCommitNote);
      return false;
    }
  }
  const bool applied = Apply(folder_, renames);
  if (noted && applied) Device::DeleteFile(folder_ + std::string(kCommitNote));
  // Half-applied too: a start finishes the set from the note that is stored with it.
  wl::FlushSaveStorage();
  if (!applied) error = "重命名失败";
  return applied;
}

bool SaveSet::Apply(const std::string& folder, const std::vector<Rename>& renames) {
  bool ok = true;
  for (const auto& r : renames) {
    const std::string temporary = folder + r.temporary, target = folder + r.target;
    if (!Device::FileExists(temporary)) continue;  // renamed before a kill
    if (Device::FileExists(target)) Device::RenameFile(target, target + std::string(kBackupSuffix));
    ok = Device::RenameFile(temporary, target) && ok;
  }
  return ok;
}

void SaveSet::Recover(const std::string& folder, const std::vector<std::string>& fileNames) {
  const std::string notePath = folder + std::string(kCommitNote);
  if (Device::FileExists(notePath)) {
    std::string note;
    std::vector<Rename> renames;
    if (Device::ReadAllText(notePath, note, 64 * 1024)) {
      std::istringstream lines(note);
      for (std::string line; std::getline(lines, line);) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        Rename r{line.substr(0, tab), line.substr(tab + 1)};
        if (Plausible(r.temporary, r.target) && std::find(fileNames.begin(), fileNames.end(), r.target) != fileNames.end())
          renames.push_back(std::move(r));
      }
    }
    wl::Log::Warning("上次保存被中断，完成其余文件:" + std::to_string(renames.size()));
    if (!Apply(folder, renames)) wl::Log::Error("上次保存无法完成:" + notePath);
    Device::DeleteFile(notePath);
  }
  // What is left are the halves of sets that never got their note.
  for (const auto& entry : Device::ListFolder(folder)) {
    const bool ours = std::any_of(fileNames.begin(), fileNames.end(), [&](const std::string& n) { return Plausible(entry, n); }) ||
                      Plausible(entry, std::string(kCommitNote));
    if (ours && Device::FileExists(folder + entry)) Device::DeleteFile(folder + entry);
  }
}
