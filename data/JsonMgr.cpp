/*
 * Turns a path kind into a folder prefix, fetches the raw text of tables and saves, and reports
 * how a set commit went. Both read paths unscramble the text before the header's templates parse
 * it. A table that cannot be loaded costs an error line, while a save that exists but cannot be
 * read or decoded is renamed out of the way, and old copies of that kind are pruned.
 */
#include "data/JsonMgr.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "data/TextScramble.h"
#include "engine/Device.h"
#include "engine/Resources.h"

// Part of every save's file name, so another suffix here would leave existing saves unfound.
JsonMgr::JsonMgr() : Lion数据后缀名(".txt") {}

// Callers append the file name directly, so each folder ends in a slash; the empty prefix means
// the name is already a full path.
std::string JsonMgr::Get获得数据地址(E_Path存档地址类型 kind) const {
  switch (kind) {
    case E_Path存档地址类型::persistentDataPath玩家数据存档地址: return wl::Device::PersistentDataPath() + "/";
    case E_Path存档地址类型::Resources资源加载地址: return "Assets/Resources/";
    case E_Path存档地址类型::JsonDate数据固定地址: return "Dates/ExcelDate/JsonDate/";
    case E_Path存档地址类型::JsonMap地图保存地址: return "Dates/TlieDates/";
    case E_Path存档地址类型::全地址添加: return "";
  }
  return "";
}

std::string JsonMgr::Json加密判断(std::string_view text, bool* wellFormed) const {
  return JMJson加密解密(text, wellFormed);
}

// The same call serves reading and writing, so applying it twice has to give the text back.
std::string JsonMgr::JMJson加密解密(std::string_view text, bool* wellFormed) const {
  return TextScramble::Apply(text, wellFormed);
}

bool JsonMgr::ReadTableText(const std::string& resourcePath, std::string& json) {
  auto asset = wl::Resources::TryLoad<wl::TextAsset>(resourcePath);
  if (!asset || asset->text.empty()) {
    wl::Log::Error("文件不存在！！！！！！" + resourcePath);
    return false;
  }
  json = Json加密判断(asset->text);
  return true;
}

bool JsonMgr::ReadSaveText(const std::string& path, std::string& json) {
  // A folder, a device or a pipe by that name is not a save; it is left where it is.
  if (!wl::Device::FileExists(path)) return false;
  std::string stored;
  if (!wl::Device::ReadAllText(path, stored, kMaxSaveBytes)) {
    // Moving the bad file away also protects the previous generation: the next commit renames
    // whatever is in the target's place to ".bak", which would overwrite the good backup with this
    // one.
    SetAsideCorrupt(path, "读取失败或文件过大");
    return false;
  }
  bool wellFormed = true;
  json = Json加密判断(stored, &wellFormed);
  if (!wellFormed) {
    SetAsideCorrupt(path, "不是UTF-8文本");
    return false;
  }
  return true;
}

bool JsonMgr::Commit存档(SaveSet& set) {
  const std::string folder = Get获得数据地址(E_Path存档地址类型::persistentDataPath玩家数据存档地址);
  std::string error;
  if (!set.Commit(error)) {
    for (const auto& name : set.FileNames()) wl::Log::Error("保存JSON文件失败:>>>>>>>>>" + name + " " + error);
    return false;
  }
  for (const auto& name : set.FileNames()) wl::Log::Info("保存JSON文件成功:>>>>>>>>>" + name);
  return true;
}

namespace {
// Sorts by time: "20250131-235959-123".
std::string TimeStamp() {
  using namespace std::chrono;
  // The clock is read once, so date and time cannot fall on different sides of midnight.
  const auto now = system_clock::now();
  const auto day = floor<days>(now);
  const year_month_day date{day};
  const hh_mm_ss time{floor<milliseconds>(now - day)};
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02u%02u-%02ld%02ld%02ld-%03ld", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                static_cast<long>(time.seconds().count()), static_cast<long>(time.subseconds().count()));
  return text;
}

// The prefix includes the full file name, so copies of "X.txt" and of "X.txt.bak" are counted
// apart.
void KeepNewestCopies(const std::string& path, size_t keep) {
  const size_t slash = path.rfind('/');
  const std::string folder = path.substr(0, slash + 1), prefix = path.substr(slash + 1) + ".corrupt-";
  std::vector<std::string> copies;
  for (auto& name : wl::Device::ListFolder(folder))
    if (name.starts_with(prefix)) copies.push_back(std::move(name));
  if (copies.size() <= keep) return;
  std::sort(copies.begin(), copies.end());
  // Names sort oldest first: with 7 copies and keep 5, indexes 0 and 1 are deleted.
  for (size_t i = 0; i + keep < copies.size(); ++i) wl::Device::DeleteFile(folder + copies[i]);
}
}  // namespace

void JsonMgr::SetAsideCorrupt(const std::string& path, const std::string& reason) {
  std::string kept = path + ".corrupt-" + TimeStamp();
  // Two copies within one millisecond would share a name; the later one gets "-2", then "-3".
  for (int n = 2; wl::Device::PathExists(kept); ++n) kept = path + ".corrupt-" + TimeStamp() + "-" + std::to_string(n);
  if (wl::Device::RenameFile(path, kept)) {
    wl::Log::Error("存档文件损坏，已另存为:" + kept + " (" + reason + ")");
    KeepNewestCopies(path, kKeptCorruptCopies);
  } else {
    wl::Log::Error("存档文件损坏且无法另存:" + path + " (" + reason + ")");
  }
}
