/*
 * Both directions load a whole file, run it through TextScramble::Apply, which is its own inverse,
 * and accept it only if the plain side parses as a JSON object. Decode hands the plain text to its
 * caller; Encode writes the scrambled text, and only after the checks have passed. Failures return
 * false with a reason that names the path.
 */
#include "data/TableCodec.h"

#include "data/JsonReader.h"
#include "data/TextScramble.h"
#include "engine/Device.h"

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr size_t kMostBytes = size_t{64} << 20;  // as the game reads saves

// Every table and save holds one record, which is a JSON object.
bool IsRecord(const std::string& json, std::string& why) {
  // Parsed only as a check and then dropped; the caller keeps the text itself, so spacing and key
  // order survive.
  wl::Json document;
  if (!JsonReader::Parse(json, document, &why)) return false;
  if (document.is_object()) return true;
  why = std::string("a ") + document.type_name() + ", not a record (a JSON object)";
  return false;
}

bool ReadFile(const std::string& path, std::string& text, std::string& error) {
  if (!wl::Device::FileExists(path)) {
    error = (wl::Device::PathExists(path) ? "not a regular file (a folder, device or pipe): " : "no such file: ") + path;
    return false;
  }
  if (!wl::Device::ReadAllText(path, text, kMostBytes)) {
    error = "cannot read (unreadable, or larger than " + std::to_string(kMostBytes >> 20) + " MB): " + path;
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
  // Stands as the reason when wellFormed is false, because || then skips IsRecord, which would
  // replace it.
  std::string why = "not UTF-8 text";
  if (!wellFormed || !IsRecord(json, why)) {
    error = "not a scrambled JSON record file: " + path + " (" + why + ")";
    return false;
  }
  return true;
}

bool TableCodec::Encode(const std::string& jsonPath, const std::string& outPath, std::string& error) {
  std::string json;
  if (!ReadFile(jsonPath, json, error)) return false;
  // Must go before scrambling: the mark is one UTF-16 unit and would use up key character 'W', so
  // an opening '{' would be XORed with 'U' instead.
  if (json.starts_with(kByteOrderMark)) json.erase(0, kByteOrderMark.size());
  bool wellFormed = true;
  std::string scrambled = TextScramble::Apply(json, &wellFormed);
  std::string why = "not UTF-8 text";
  if (!wellFormed || !IsRecord(json, why)) {
    error = "not a JSON record: " + jsonPath + " (" + why + ")";
    return false;
  }
  if (!wl::Device::WriteAllTextAtomic(outPath, scrambled)) {
    error = "cannot write: " + outPath;
    return false;
  }
  return true;
}
