#include "data/JsonReader.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Deeper nesting than any table or save is refused before it costs memory.
constexpr int kMaxDepth = 256;
// Objects up to this size find a repeated key by scanning; larger ones keep a hash index, so
// reading stays linear in the text however many keys an object has.
constexpr size_t kScanLimit = 64;

// Builds the document from the library parser's events. Members gather in a scratch list per
// depth first: the object's own list holds constant keys, which it would copy on every growth.
class DocumentBuilder {
 public:
  using number_integer_t = wl::Json::number_integer_t;
  using number_unsigned_t = wl::Json::number_unsigned_t;
  using number_float_t = wl::Json::number_float_t;
  using string_t = wl::Json::string_t;
  using binary_t = wl::Json::binary_t;

  // Every level's scratch is in place up front: open containers point into them.
  explicit DocumentBuilder(wl::Json& root) : root_(root) { levels_.reserve(kMaxDepth + 1); }

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(number_integer_t value) { return Put(value); }
  bool number_unsigned(number_unsigned_t value) { return Put(value); }
  bool number_float(number_float_t value, const string_t&) { return Put(value); }
  bool string(string_t& value) { return Put(std::move(value)); }
  bool binary(binary_t&) { return Fail("binary values are not JSON"); }

  bool start_object(std::size_t) {
    if (!Open(wl::Json::object())) return false;
    if (levels_.size() <= static_cast<size_t>(depth())) levels_.resize(static_cast<size_t>(depth()) + 1);
    return true;
  }
  // A repeated key keeps its first place and takes the last value, as the library's own reader does.
  bool key(string_t& name) {
    Level& level = levels_[static_cast<size_t>(depth())];
    auto& members = level.members;
    size_t at = members.size();
    if (members.size() < kScanLimit) {
      for (size_t m = 0; m < members.size(); ++m)
        if (members[m].first == name) at = m;
    } else {
      if (level.index.empty())
        for (size_t m = 0; m < members.size(); ++m) level.index.emplace(members[m].first, m);
      at = level.index.emplace(name, members.size()).first->second;
    }
    if (at == members.size()) {
      members.emplace_back(std::move(name), nullptr);
    } else {
      members[at].second = nullptr;
    }
    slot_ = &members[at].second;
    return true;
  }
  bool end_object() {
    Level& level = levels_[static_cast<size_t>(depth())];
    auto& object = open_.back()->get_ref<wl::Json::object_t&>();
    object.reserve(level.members.size());
    for (auto& [name, value] : level.members) object.emplace_back(std::move(name), std::move(value));
    level.members.clear();
    level.index.clear();
    open_.pop_back();
    return true;
  }

  bool start_array(std::size_t) { return Open(wl::Json::array()); }
  bool end_array() {
    open_.pop_back();
    return true;
  }

  bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& e) {
    return Fail(std::string(e.what()) + " (byte " + std::to_string(byte) + ")");
  }

  std::string error;

 private:
  struct Level {
    std::vector<std::pair<std::string, wl::Json>> members;
    std::unordered_map<std::string, size_t> index;
  };

  int depth() const { return static_cast<int>(open_.size()); }

  bool Fail(std::string why) {
    if (error.empty()) error = std::move(why);
    return false;
  }

  // Where the next value goes: the root, the slot of the last key, or the end of the open array.
  wl::Json* Slot() {
    if (open_.empty()) return &root_;
    if (open_.back()->is_object()) return slot_;
    auto& array = open_.back()->get_ref<wl::Json::array_t&>();
    array.emplace_back();
    return &array.back();
  }
  template <class V>
  bool Put(V&& value) {
    *Slot() = std::forward<V>(value);
    return true;
  }
  bool Open(wl::Json container) {
    if (depth() >= kMaxDepth) return Fail("nested too deeply (more than " + std::to_string(kMaxDepth) + " levels)");
    wl::Json* slot = Slot();
    *slot = std::move(container);
    open_.push_back(slot);
    return true;
  }

  wl::Json& root_;
  std::vector<wl::Json*> open_;
  std::vector<Level> levels_;
  wl::Json* slot_ = nullptr;
};

}  // namespace

bool JsonReader::Parse(std::string_view text, wl::Json& out, std::string* error) {
  wl::Json document;
  DocumentBuilder builder(document);
  if (!wl::Json::sax_parse(text, &builder)) {
    if (error) *error = builder.error;
    return false;
  }
  out = std::move(document);
  return true;
}
