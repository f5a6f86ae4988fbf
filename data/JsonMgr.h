#pragma once
// Finds, reads and writes the game's JSON: the shipped data tables (read as resources) and the
// player's save files in the persistent data folder. Every text passes through the scrambling
// on its way in and out.
#include <memory>
#include <string>
#include <string_view>

#include "core/BaseManager.h"
#include "core/TypeName.h"
#include "data/JsonReader.h"
#include "data/JsonWriter.h"
#include "data/SaveSet.h"
#include "engine/Device.h"
#include "engine/Json.h"
#include "engine/Log.h"

// Path kinds; the game uses only the save folder (0) and the shipped tables (2).
enum class E_Path存档地址类型 : int {
  persistentDataPath玩家数据存档地址 = 0,
  Resources资源加载地址 = 1,
  JsonDate数据固定地址 = 2,
  JsonMap地图保存地址 = 3,
  全地址添加 = 4,
};

class JsonMgr : public BaseManager<JsonMgr> {
 public:
  std::string Lion数据后缀名;  // suffix of save files

  std::string Get获得数据地址(E_Path存档地址类型 kind) const;

  // A shipped table wrapper; a new, empty one (after an error line) when the resource is
  // missing or empty, or its text is not the wrapper's JSON.
  template <class T>
  T LoadJosnData加载方法_to_info(const std::string& fileName, E_Path存档地址类型 kind) {
    T table;
    std::string text;
    const std::string path = Get获得数据地址(kind) + fileName;
    if (!ReadTableText(path, text)) return table;
    std::string error;
    if (!JsonReader::Read(text, table, &error)) {
      wl::Log::Error("数据表格式错误:" + path + " " + error);
      return T{};
    }
    wl::Log::Info("加载数据表成功:" + path);
    return table;
  }

  // wellFormed (when given) is cleared if the text was not well-formed UTF-8.
  std::string Json加密判断(std::string_view text, bool* wellFormed = nullptr) const;
  std::string JMJson加密解密(std::string_view text, bool* wellFormed = nullptr) const;

  // The save file of record type T: the folder of the path kind, the type name, the suffix.
  template <class T>
  std::string Get存档文件地址(E_Path存档地址类型 kind) const {
    return Get获得数据地址(kind) + Get存档文件名<T>();
  }
  template <class T>
  std::string Get存档文件名() const {
    return TypeName<T>() + Lion数据后缀名;
  }

  // The record from its file; when that is missing or corrupt, from the previous generation
  // ("<name>.txt.bak"); else a new one. A file that cannot be read or parsed is kept beside the
  // others under a time-stamped "<name>.txt.corrupt-..." name (with an error line), so neither a
  // later save nor a later corruption destroys what may still be recovered.
  template <class T>
  T LoadPlayerinfoDatas加载玩家存档(E_Path存档地址类型 kind) {
    const std::string path = Get存档文件地址<T>(kind);
    T record;
    if (ReadRecord(path, record)) {
      wl::Log::Info("加载数据：>>>>>>>读档成功" + path);
      return record;
    }
    if (ReadRecord(path + std::string(SaveSet::kBackupSuffix), record)) {
      wl::Log::Warning("存档已从上一次的备份恢复:" + path);
      return record;
    }
    wl::Log::Info("玩家存档文件不存在！！创建一个新的且保存" + path);
    return T{};
  }

  // Replaces the file in one step (temporary file, then rename); false, after an error line,
  // when it could not be written, and the old file is then still there.
  template <class T>
  bool SavePlayerinfoDatas保存玩家存档(const T& record, E_Path存档地址类型 kind) {
    SaveSet set(Get获得数据地址(kind));
    Add存档<T>(set, record);
    return Commit存档(set);
  }

  // Adds the record's file to a set that is then written in one step with Commit存档.
  template <class T>
  void Add存档(SaveSet& set, const T& record) {
    set.Add(Get存档文件名<T>(), Json加密判断(JsonWriter::Write(wl::Json(record))));
  }
  // Logs every file of the set as saved, or the failure; the old files stay current on failure.
  bool Commit存档(SaveSet& set);

  // Deletes the record's file with its previous generation, so nothing brings it back.
  template <class T>
  void Delete存档文件(E_Path存档地址类型 kind) {
    const std::string path = Get存档文件地址<T>(kind);
    wl::Device::DeleteFile(path);
    wl::Device::DeleteFile(path + std::string(SaveSet::kBackupSuffix));
  }

  // Saves at most this large are read; anything bigger is not a save of this game.
  static constexpr size_t kMaxSaveBytes = size_t{64} << 20;
  // Copies of corrupt files kept per save file; older ones are deleted.
  static constexpr size_t kKeptCorruptCopies = 5;

 private:
  friend class BaseManager<JsonMgr>;
  JsonMgr();

  bool ReadTableText(const std::string& resourcePath, std::string& json);
  // false when there is no usable file: none at all, or a corrupt one (set aside).
  template <class T>
  bool ReadRecord(const std::string& path, T& record) {
    std::string text;
    if (!ReadSaveText(path, text)) return false;
    std::string error;
    if (JsonReader::Read(text, record, &error)) return true;
    SetAsideCorrupt(path, error);
    record = T{};
    return false;
  }
  bool ReadSaveText(const std::string& path, std::string& json);
  void SetAsideCorrupt(const std::string& path, const std::string& reason);
};
