/*
 * Walks a JSON tree depth first and appends its text to one growing string, without whitespace and
 * with object members in the order the tree iterates them. WriteValue chooses by kind and calls
 * itself for members and elements, so the call stack grows with the nesting. Keys and string
 * values share one escaping routine, and numbers are formatted by kind so that a reader gets the
 * same kind back.
 */
#include "data/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "data/Utf8.h"
#include "engine/FloatText.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Bytes that need no change are appended in whole runs. Everything before run is already in out:
// for a"b the quote flushes a, writes \" and moves run to 2, and the last flush adds b.
void WriteString(std::string& out, std::string_view s) {
  out += '"';
  size_t run = 0;  // start of the bytes copied as they are
  auto flush = [&](size_t end) { out.append(s.substr(run, end - run)); };
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<uint8_t>(s[i]);
    if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
      ++i;
      continue;
    }
    if (c >= 0x80) {
      // A valid multi-byte sequence stays in the run unescaped; a length of 0 means the byte at i
      // starts none.
      if (const size_t n = Utf8Length(s, i)) {
        i += n;
        continue;
      }
      flush(i);
      out += kReplacement;
      // Only one byte is skipped, so a valid character right after a bad byte survives, and two
      // bad bytes in a row give two replacements.
      run = ++i;
      continue;
    }
    flush(i);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: {
        constexpr char kHex[] = "0123456789abcdef";
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
      }
    }
    run = ++i;
  }
  flush(s.size());
  out += '"';
}

template <class N>
void WriteNumber(std::string& out, N value) {
  // The longest 64-bit integer takes 20 characters, so the conversion cannot run out of room.
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  out.append(buffer, end);
}

void WriteFloat(std::string& out, float value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  const std::string text = wl::ShortestText(value);
  out += text;
  // Without a point or exponent the text would be read back as an integer: 3 becomes 3.0.
  if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void WriteValue(std::string& out, const wl::Json& value) {
  switch (value.type()) {
    case wl::Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, member] : value.get_ref<const wl::Json::object_t&>()) {
        if (!first) out += ',';
        first = false;
        WriteString(out, key);
        out += ':';
        WriteValue(out, member);
      }
      out += '}';
      break;
    }
    case wl::Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const auto& element : value.get_ref<const wl::Json::array_t&>()) {
        if (!first) out += ',';
        first = false;
        WriteValue(out, element);
      }
      out += ']';
      break;
    }
    case wl::Json::value_t::string: WriteString(out, value.get_ref<const std::string&>()); break;
    case wl::Json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; break;
    case wl::Json::value_t::number_integer: WriteNumber(out, value.get<std::int64_t>()); break;
    case wl::Json::value_t::number_unsigned: WriteNumber(out, value.get<std::uint64_t>()); break;
    // Narrowed to float, the type of the records' fractional fields, so 0.1f comes out as 0.1 and
    // not with the extra digits of a double.
    case wl::Json::value_t::number_float: WriteFloat(out, value.get<float>()); break;
    case wl::Json::value_t::null:
    // Neither of these kinds has a JSON form; null keeps the surrounding text parseable.
    case wl::Json::value_t::binary:
    case wl::Json::value_t::discarded: out += "null"; break;
  }
}

}  // namespace

std::string JsonWriter::Write(const wl::Json& value) {
  std::string out;
  WriteValue(out, value);
  return out;
}
