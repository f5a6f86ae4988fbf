// Any JSON text as each save record and the growth-skill table: a read either fails with a
// reason or gives a record that writes and reads back to the same JSON. Numbers that do not fit
// their fields must fail the read, never wrap or trap (the sanitizers see float casts here).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/Dateinfo.h"
#include "data/Jninfo.h"
#include "data/JsonReader.h"
#include "data/JsonWriter.h"
#include "data/PlayerJninfo.h"
#include "data/Playerinfo.h"
#include "data/PlayerinfoItems.h"

namespace {
template <class T>
void RoundTrip(const std::string& json) {
  T record;
  std::string error;
  if (!JsonReader::Read(json, record, &error)) {
    if (error.empty()) std::abort();  // a failure always says why
    return;
  }
  const std::string written = JsonWriter::Write(wl::Json(record));
  T again;
  if (!JsonReader::Read(written, again, &error) || JsonWriter::Write(wl::Json(again)) != written) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string json(reinterpret_cast<const char*>(data), size);
  RoundTrip<Playerinfo>(json);
  RoundTrip<Playerinfo玩家拥有的物品信息>(json);
  RoundTrip<PlayerJninfo玩家成长技能信息>(json);
  RoundTrip<Dateinfo永久不删档信息>(json);
  RoundTrip<Jninfo玩家成长技能信息s>(json);
  return 0;
}
