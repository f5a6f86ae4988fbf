#pragma once
// Records to JSON: keys are the field names as declared (Chinese included), in declaration order.
// Floats are stored as floats so they print short ("0.1") and read back to the same value.
//
//   struct Hero { std::string 名字; int lv = 1; std::vector<Item> items; };
//   WL_JSON_RECORD(Hero, 名字, lv, items)
//
// Reading keeps the constructor value of a missing field and ignores unknown keys.
#include <cstdint>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

namespace wl {

using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Parses text into a record; false (with the reason in error) on bad JSON or a field of the wrong kind.
template <class T>
bool FromJsonText(const std::string& text, T& out, std::string* error = nullptr) {
  try {
    Json::parse(text).get_to(out);
    return true;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
}

template <class T>
std::string ToJsonText(const T& record, int indent = -1) {
  return Json(record).dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace wl

// Fields are appended in order: names are unique, so no lookup is needed (saves stay fast).
#define WL_JSON_PUT_FIELD(f) nlohmann_json_o.emplace_back(#f, ::wl::Json(nlohmann_json_t.f));
#define WL_JSON_FIELD_NAME(f) #f,
#define WL_JSON_GET_FIELD(f) \
  if (auto it = nlohmann_json_j.find(#f); it != nlohmann_json_j.end()) it->get_to(nlohmann_json_t.f);

#define WL_JSON_RECORD(Type, ...)                                                                   \
  inline void to_json(::wl::Json& nlohmann_json_j, const Type& nlohmann_json_t) {                  \
    nlohmann_json_j = ::wl::Json::object();                                                        \
    auto& nlohmann_json_o = nlohmann_json_j.get_ref<::wl::Json::object_t&>();                      \
    /* Reserved up front: growing would copy every value already placed. */                      \
    constexpr const char* nlohmann_json_names[] = {                                               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WL_JSON_FIELD_NAME, __VA_ARGS__))};               \
    nlohmann_json_o.reserve(std::size(nlohmann_json_names));                                       \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WL_JSON_PUT_FIELD, __VA_ARGS__))                      \
  }                                                                                                \
  inline void from_json(const ::wl::Json& nlohmann_json_j, Type& nlohmann_json_t) {                \
    if (!nlohmann_json_j.is_object()) throw std::invalid_argument("expected an object for " #Type); \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WL_JSON_GET_FIELD, __VA_ARGS__))                      \
  }
