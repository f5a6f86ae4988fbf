#include "data/JsonReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "data/Utf8.h"

namespace {

// Deeper nesting than any table or save is refused instead of running out of stack.
constexpr int kMaxDepth = 256;

class Reader {
 public:
  explicit Reader(std::string_view text) : s_(text), scratch_(kMaxDepth + 1) {}

  bool Document(wl::Json& out) {
    if (s_.starts_with("\xEF\xBB\xBF")) i_ = 3;  // as the general parser, a leading byte-order mark is skipped
    SkipSpace();
    if (!Value(out, 0)) return false;
    SkipSpace();
    return i_ == s_.size() || Fail("unexpected text after the value");
  }

  std::string error;

 private:
  bool Fail(const char* what) {
    if (error.empty()) error = std::string(what) + " at byte " + std::to_string(i_);
    return false;
  }
  void SkipSpace() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) ++i_;
  }
  bool Literal(std::string_view word) {
    if (s_.substr(i_, word.size()) != word) return Fail("invalid literal");
    i_ += word.size();
    return true;
  }

  bool Value(wl::Json& out, int depth) {
    if (i_ >= s_.size()) return Fail("unexpected end of text");
    switch (s_[i_]) {
      case '{': return Object(out, depth + 1);
      case '[': return Array(out, depth + 1);
      case '"': {
        std::string text;
        if (!String(text)) return false;
        out = std::move(text);
        return true;
      }
      case 't': out = true; return Literal("true");
      case 'f': out = false; return Literal("false");
      case 'n': out = nullptr; return Literal("null");
      default: return Number(out);
    }
  }

  bool Object(wl::Json& out, int depth) {
    if (depth > kMaxDepth) return Fail("nested too deeply");
    ++i_;
    // Members gather in a scratch list of this depth first: the object's own list holds
    // constant keys, which it would copy on every growth.
    auto& members = scratch_[depth];
    SkipSpace();
    bool ok = true;
    if (i_ < s_.size() && s_[i_] == '}') {
      ++i_;
    } else {
      for (;;) {
        SkipSpace();
        std::string key;
        if (i_ >= s_.size() || s_[i_] != '"') {
          ok = Fail("expected a key");
          break;
        }
        if (!String(key)) {
          ok = false;
          break;
        }
        SkipSpace();
        if (i_ >= s_.size() || s_[i_] != ':') {
          ok = Fail("expected ':'");
          break;
        }
        ++i_;
        SkipSpace();
        wl::Json value;
        if (!Value(value, depth)) {
          ok = false;
          break;
        }
        // A repeated key keeps its first place and takes the last value, as the general parser does.
        bool repeated = false;
        for (size_t m = 0; m < members.size() && !repeated; ++m)
          if (members[m].first == key) {
            members[m].second = std::move(value);
            repeated = true;
          }
        if (!repeated) members.emplace_back(std::move(key), std::move(value));
        SkipSpace();
        if (i_ < s_.size() && s_[i_] == ',') {
          ++i_;
          continue;
        }
        if (i_ < s_.size() && s_[i_] == '}') {
          ++i_;
          break;
        }
        ok = Fail("expected ',' or '}'");
        break;
      }
    }
    if (ok) {
      out = wl::Json::object();
      auto& object = out.get_ref<wl::Json::object_t&>();
      object.reserve(members.size());
      for (auto& [key, value] : members) object.emplace_back(std::move(key), std::move(value));
    }
    members.clear();
    return ok;
  }

  bool Array(wl::Json& out, int depth) {
    if (depth > kMaxDepth) return Fail("nested too deeply");
    ++i_;
    out = wl::Json::array();
    auto& array = out.get_ref<wl::Json::array_t&>();
    SkipSpace();
    if (i_ < s_.size() && s_[i_] == ']') {
      ++i_;
      return true;
    }
    for (;;) {
      SkipSpace();
      array.emplace_back();
      if (!Value(array.back(), depth)) return false;
      SkipSpace();
      if (i_ < s_.size() && s_[i_] == ',') {
        ++i_;
        continue;
      }
      if (i_ < s_.size() && s_[i_] == ']') {
        ++i_;
        return true;
      }
      return Fail("expected ',' or ']'");
    }
  }

  static int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }
  bool Hex4(char32_t& unit) {
    if (i_ + 4 > s_.size()) return Fail("short \\u escape");
    unit = 0;
    for (int k = 0; k < 4; ++k) {
      const int h = Hex(s_[i_ + k]);
      if (h < 0) return Fail("invalid \\u escape");
      unit = unit * 16 + static_cast<char32_t>(h);
    }
    i_ += 4;
    return true;
  }
  static void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  bool String(std::string& out) {
    ++i_;  // the opening quote
    for (;;) {
      const size_t start = i_;
      while (i_ < s_.size()) {
        const auto c = static_cast<uint8_t>(s_[i_]);
        if (c == '"' || c == '\\' || c < 0x20) break;
        if (c < 0x80) {
          ++i_;
        } else if (const size_t n = Utf8Length(s_, i_)) {
          i_ += n;
        } else {
          return Fail("ill-formed UTF-8 in a string");
        }
      }
      out.append(s_.substr(start, i_ - start));
      if (i_ >= s_.size()) return Fail("unterminated string");
      const char c = s_[i_++];
      if (c == '"') return true;
      if (c != '\\') return Fail("control character in a string");
      if (i_ >= s_.size()) return Fail("unterminated string");
      switch (s_[i_++]) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          char32_t cp = 0;
          if (!Hex4(cp)) return false;
          if (cp >= 0xDC00 && cp <= 0xDFFF) return Fail("lone low surrogate");
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            char32_t low = 0;
            if (s_.substr(i_, 2) != "\\u") return Fail("high surrogate without its low half");
            i_ += 2;
            if (!Hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return Fail("high surrogate without its low half");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          }
          AppendUtf8(out, cp);
          break;
        }
        default: return Fail("invalid escape");
      }
    }
  }

  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  // Kinds as the general parser gives them: whole numbers signed when negative, unsigned
  // otherwise, and floats for fractions, exponents and whole numbers too large for 64 bits.
  bool Number(wl::Json& out) {
    const size_t start = i_;
    const bool negative = s_[i_] == '-';
    if (negative) ++i_;
    if (i_ >= s_.size() || !Digit(s_[i_])) return Fail("invalid value");
    if (s_[i_] == '0') {
      ++i_;
    } else {
      while (i_ < s_.size() && Digit(s_[i_])) ++i_;
    }
    bool whole = true;
    if (i_ < s_.size() && s_[i_] == '.') {
      whole = false;
      ++i_;
      if (i_ >= s_.size() || !Digit(s_[i_])) return Fail("invalid number");
      while (i_ < s_.size() && Digit(s_[i_])) ++i_;
    }
    if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
      whole = false;
      ++i_;
      if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
      if (i_ >= s_.size() || !Digit(s_[i_])) return Fail("invalid number");
      while (i_ < s_.size() && Digit(s_[i_])) ++i_;
    }
    const char* first = s_.data() + start;
    const char* last = s_.data() + i_;
    if (whole) {
      if (negative) {
        std::int64_t v;
        if (std::from_chars(first, last, v).ec == std::errc{}) {
          out = v;
          return true;
        }
      } else {
        std::uint64_t v;
        if (std::from_chars(first, last, v).ec == std::errc{}) {
          out = v;
          return true;
        }
      }
    }
    float f;
    const auto [end, ec] = std::from_chars(first, last, f);
    if (ec == std::errc::result_out_of_range) {
      // Too small rounds towards zero as strtof does; too large is an overflow.
      f = std::strtof(std::string(first, last).c_str(), nullptr);
    } else if (ec != std::errc{} || end != last) {
      return Fail("invalid number");
    }
    if (!std::isfinite(f)) return Fail("number overflow");
    out = f;
    return true;
  }

  std::string_view s_;
  size_t i_ = 0;
  std::vector<std::vector<std::pair<std::string, wl::Json>>> scratch_;
};

}  // namespace

bool JsonReader::Parse(std::string_view text, wl::Json& out, std::string* error) {
  Reader reader(text);
  wl::Json document;
  if (!reader.Document(document)) {
    if (error) *error = reader.error;
    return false;
  }
  out = std::move(document);
  return true;
}
