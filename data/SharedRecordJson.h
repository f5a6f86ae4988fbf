#pragma once
// Records are shared by reference (the bag list, a cell and a tooltip hold the same object), so
// fields and lists hold std::shared_ptr. In JSON a shared record is the record itself, an empty
// one is null; a null inside a list is dropped on reading, so lists never hold empty entries.
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/Json.h"

namespace nlohmann {

template <class T>
struct adl_serializer<std::shared_ptr<T>> {
  template <class BasicJson>
  static void to_json(BasicJson& j, const std::shared_ptr<T>& record) {
    if (record)
      j = *record;
    else
      j = nullptr;
  }
  template <class BasicJson>
  static void from_json(const BasicJson& j, std::shared_ptr<T>& record) {
    if (j.is_null()) {
      record.reset();
      return;
    }
    auto made = std::make_shared<T>();
    j.get_to(*made);
    record = std::move(made);
  }
};

template <class T>
struct adl_serializer<std::vector<std::shared_ptr<T>>> {
  template <class BasicJson>
  static void to_json(BasicJson& j, const std::vector<std::shared_ptr<T>>& list) {
    j = BasicJson::array();
    for (const auto& record : list) j.push_back(BasicJson(record));
  }
  template <class BasicJson>
  static void from_json(const BasicJson& j, std::vector<std::shared_ptr<T>>& list) {
    if (!j.is_array()) throw std::invalid_argument("expected an array of records");
    list.clear();
    list.reserve(j.size());
    for (const auto& entry : j)
      if (!entry.is_null()) list.push_back(entry.template get<std::shared_ptr<T>>());
  }
};

}  // namespace nlohmann
