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
    return Get获得数据地址(kind) + TypeName<T>() + Lion数据后缀名;
  }

  // The record from its file, or a new one when there is no file. A file that cannot be read
  // or parsed is kept beside the others as "<name>.txt.corrupt" (with an error line) so that
  // the next save does not destroy what may still be recovered.
  template <class T>
  T LoadPlayerinfoDatas加载玩家存档(E_Path存档地址类型 kind) {
    const std::string path = Get存档文件地址<T>(kind);
    std::string text;
    if (!ReadSaveText(path, text)) return T{};
    T record;
    std::string error;
    if (!JsonReader::Read(text, record, &error)) {
      SetAsideCorrupt(path, error);
      return T{};
    }
    wl::Log::Info("加载数据：>>>>>>>读档成功" + path);
    return record;
  }

  // Replaces the file in one step (temporary file, then rename); false, after an error line,
  // when it could not be written, and the old file is then still there.
  template <class T>
  bool SavePlayerinfoDatas保存玩家存档(const T& record, E_Path存档地址类型 kind) {
    return WriteSaveText(Get存档文件地址<T>(kind), JsonWriter::Write(wl::Json(record)));
  }

 private:
  friend class BaseManager<JsonMgr>;
  JsonMgr();

  bool ReadTableText(const std::string& resourcePath, std::string& json);
  // false when the record should start new: no file (logged) or a corrupt one (set aside).
  bool ReadSaveText(const std::string& path, std::string& json);
  bool WriteSaveText(const std::string& path, const std::string& json);
  void SetAsideCorrupt(const std::string& path, const std::string& reason);
};
