#include "data/JsonMgr.h"

#include "data/TextScramble.h"
#include "engine/Device.h"
#include "engine/Resources.h"

JsonMgr::JsonMgr() : Lion数据后缀名(".txt") {}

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
  if (!wl::Device::FileExists(path)) {
    wl::Log::Info("玩家存档文件不存在！！创建一个新的且保存" + path);
    return false;
  }
  std::string stored;
  if (!wl::Device::ReadAllText(path, stored)) {
    SetAsideCorrupt(path, "读取失败");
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

bool JsonMgr::WriteSaveText(const std::string& path, const std::string& json) {
  if (!wl::Device::WriteAllTextAtomic(path, Json加密判断(json))) {
    wl::Log::Error("保存JSON文件失败:>>>>>>>>>" + path);
    return false;
  }
  wl::Log::Info("保存JSON文件成功:>>>>>>>>>" + path);
  return true;
}

void JsonMgr::SetAsideCorrupt(const std::string& path, const std::string& reason) {
  const std::string kept = path + ".corrupt";
  if (wl::Device::RenameFile(path, kept))
    wl::Log::Error("存档文件损坏，已另存为:" + kept + " (" + reason + ")");
  else
    wl::Log::Error("存档文件损坏且无法另存:" + path + " (" + reason + ")");
}
