#pragma once
// Records to JSON: keys are the field names as declared (Chinese included), in declaration order.
// Floats are stored as floats so they print short ("0.1") and read back to the same value.
//
//   struct Hero { std::string 名字; int lv = 1; std::vector<Item> items; };
//   WL_JSON_RECORD(Hero, 名字, lv, items)
//
// Reading keeps the constructor value of a missing field and ignores unknown keys. A number
// that does not fit its field (out of range, not finite, a fraction in a whole-number field)
// fails the read with the field named, instead of wrapping round.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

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

namespace detail {

template <class Int>
Int WholeNumber(const Json& value, std::string_view field) {
  using Limits = std::numeric_limits<Int>;
  auto fail = [&] { return std::out_of_range(std::string(field) + ": " + value.dump() + " does not fit the field"); };
  if (value.is_number_unsigned()) {
    if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(Limits::max())) throw fail();
  } else if (value.is_number_integer()) {
    const auto v = value.get<std::int64_t>();
    if (v < static_cast<std::int64_t>(Limits::min()) || (v > 0 && static_cast<std::uint64_t>(v) > Limits::max()))
      throw fail();
  } else if (value.is_number_float()) {
    // Bounds as doubles: the max of a 64-bit field is not exact as a float.
    const double v = value.get<float>();
    if (v != std::trunc(v) || v < static_cast<double>(Limits::min()) || v >= static_cast<double>(Limits::max()) + 1.0)
      throw fail();
  } else {
    throw std::invalid_argument(std::string(field) + ": expected a number, not " + value.type_name());
  }
  return value.get<Int>();
}

// Reads one field; writers list fields in declaration order, so `next` is nearly always it.
template <class T>
void ReadField(const Json::object_t& members, size_t& next, std::string_view name, T& field) {
  auto it = members.begin() + static_cast<std::ptrdiff_t>(std::min(next, members.size()));
  if (it == members.end() || it->first != name) {
    it = std::find_if(members.begin(), members.end(), [name](const auto& m) { return m.first == name; });
    if (it == members.end()) return;
  }
  next = static_cast<size_t>(it - members.begin()) + 1;
  const Json& value = it->second;
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    field = WholeNumber<T>(value, name);
  } else if constexpr (std::is_enum_v<T>) {
    field = static_cast<T>(WholeNumber<std::underlying_type_t<T>>(value, name));
  } else if constexpr (std::is_floating_point_v<T>) {
    // Text such as 1e39 parses to infinity, which no rule of the game is ready for.
    if (!value.is_number()) throw std::invalid_argument(std::string(name) + ": expected a number, not " + value.type_name());
    const double v = value.get<double>();
    if (!std::isfinite(v) || std::abs(v) > static_cast<double>(std::numeric_limits<T>::max()))
      throw std::out_of_range(std::string(name) + ": " + value.dump() + " does not fit the field");
    field = static_cast<T>(v);
  } else {
    value.get_to(field);
  }
}

}  // namespace detail

template <class T>
std::string ToJsonText(const T& record, int indent = -1) {
  return Json(record).dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace wl

// Fields are appended in order: names are unique, so no lookup is needed (saves stay fast).
#define WL_JSON_PUT_FIELD(f) nlohmann_json_o.emplace_back(#f, ::wl::Json(nlohmann_json_t.f));
#define WL_JSON_FIELD_NAME(f) #f,
#define WL_JSON_GET_FIELD(f) ::wl::detail::ReadField(nlohmann_json_members, nlohmann_json_next, #f, nlohmann_json_t.f);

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
    const auto& nlohmann_json_members = nlohmann_json_j.get_ref<const ::wl::Json::object_t&>();   \
    size_t nlohmann_json_next = 0;                                                                 \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WL_JSON_GET_FIELD, __VA_ARGS__))                      \
  }
