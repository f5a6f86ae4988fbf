/*
 * Translates a page's query string into program arguments, keeping the order of the pairs.
 * ArgumentsFromQuery cuts the query at '&' and '=', decodes both halves and then either appends
 * arguments or notes why a key was not taken. Keys pass through a fixed list, while values other
 * than those of fill and record are handed on for the option parsers to judge.
 */
#include "app/PageArguments.h"

#include <algorithm>
#include <array>

namespace {
// Options taking a value, named as on the command line.
constexpr std::array<std::string_view, 8> kValued = {"seed", "scene", "enemies", "frames",
                                                     "stage", "effects", "skills", "log-level"};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Form decoding: '+' is a space, %XX a byte; a broken escape stays as it is.
std::string Decode(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
      // "%41" gives 4 * 16 + 1 = 65, the letter 'A'. The two digits are skipped here and the '%'
      // by the loop; "%4" at the end of the text is copied unchanged.
      out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// An empty value counts as on, so a bare "?fill" works like "?fill=1".
bool IsOn(std::string_view v) { return v.empty() || v == "1" || v == "true" || v == "on" || v == "yes"; }

// A recording goes to a plain name in the page's working folder, never to a path.
bool IsPlainFileName(std::string_view v) {
  // With no slash allowed and no leading dot, neither a folder nor ".." can be named.
  return !v.empty() && v.size() <= 64 && v.front() != '.' && std::all_of(v.begin(), v.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
  });
}
}  // namespace

PageArguments ArgumentsFromQuery(std::string_view query) {
  PageArguments out;
  if (query.starts_with('?')) query.remove_prefix(1);
  while (!query.empty()) {
    const size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    // The last pair must empty the query explicitly: npos + 1 wraps to 0, so substr would return
    // the same text and the loop would never end.
    query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
    if (pair.empty()) continue;
    const size_t eq = pair.find('=');
    // Decoding comes after the splitting, so an escaped "%26" or "%3D" stays part of its key or
    // value. A later '=' also belongs to the value, as the first one splits.
    const std::string key = Decode(pair.substr(0, eq));
    const std::string value = eq == std::string_view::npos ? std::string{} : Decode(pair.substr(eq + 1));
    if (key == "autoplay") {
      out.args.insert(out.args.end(), {"--autoplay", "--seconds", value});
    } else if (key == "fill") {
      if (IsOn(value)) out.args.push_back("--fill");
    } else if (key == "record") {
      if (IsPlainFileName(value)) out.args.insert(out.args.end(), {"--record", value});
      else out.ignored.push_back("record: needs a plain file name");
    } else if (std::find(kValued.begin(), kValued.end(), key) != kValued.end()) {
      // The value is appended even when empty; otherwise the parser would take the following
      // option's name as the value.
      out.args.insert(out.args.end(), {"--" + key, value});
    } else {
      out.ignored.push_back(key + ": not an option a page can set");
    }
  }
  return out;
}
