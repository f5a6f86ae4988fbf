#include "data/TableCodec.h"

#include "data/JsonReader.h"
#include "data/TextScramble.h"
#include "engine/Device.h"

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool ReadFile(const std::string& path, std::string& text, std::string& error) {
  if (!wl::Device::FileExists(path)) {
    error = "no such file: " + path;
    return false;
  }
  if (!wl::Device::ReadAllText(path, text)) {
    error = "cannot read: " + path;
    return false;
  }
  return true;
}
}  // namespace

bool TableCodec::Decode(const std::string& path, std::string& json, std::string& error) {
  std::string stored;
  if (!ReadFile(path, stored, error)) return false;
  bool wellFormed = true;
  json = TextScramble::Apply(stored, &wellFormed);
  wl::Json document;
  if (!wellFormed || !JsonReader::Parse(json, document)) {
    error = "not a scrambled JSON file: " + path;
    return false;
  }
  return true;
}

bool TableCodec::Encode(const std::string& jsonPath, const std::string& outPath, std::string& error) {
  std::string json;
  if (!ReadFile(jsonPath, json, error)) return false;
  if (json.starts_with(kByteOrderMark)) json.erase(0, kByteOrderMark.size());
  bool wellFormed = true;
  std::string scrambled = TextScramble::Apply(json, &wellFormed);
  wl::Json document;
  if (!wellFormed || !JsonReader::Parse(json, document)) {
    error = "not JSON: " + jsonPath;
    return false;
  }
  if (!wl::Device::WriteAllTextAtomic(outPath, scrambled)) {
    error = "cannot write: " + outPath;
    return false;
  }
  return true;
}
