#include "data/TextScramble.h"

#include <cstdint>

namespace {

constexpr bool KeyIsUpperAlnum(std::string_view key) {
  for (char c : key)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}
static_assert(TextScramble::kKey.size() == 15 && KeyIsUpperAlnum(TextScramble::kKey));

// Length of the UTF-8 sequence at i and its code point; 0 when the bytes there are not
// well-formed (a lone surrogate counts as well-formed here and is reported separately).
int Decode(std::string_view s, size_t i, char32_t& cp) {
  const auto lead = static_cast<uint8_t>(s[i]);
  int length;
  char32_t minimum;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    cp = lead & 0x1F;
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    cp = lead & 0x0F;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    cp = lead & 0x07;
    minimum = 0x10000;
  } else {
    return 0;
  }
  if (i + length > s.size()) return 0;
  for (int k = 1; k < length; ++k) {
    const auto b = static_cast<uint8_t>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  return cp < minimum || cp > 0x10FFFF ? 0 : length;
}

// Writes cp over a sequence of the same length. Changing only the low byte of a UTF-16 unit
// never changes how many UTF-8 bytes it takes, so the text keeps its length.
void Encode(char* at, int length, char32_t cp) {
  for (int k = length - 1; k > 0; --k, cp >>= 6) at[k] = static_cast<char>(0x80 | (cp & 0x3F));
  constexpr uint8_t kLeadMark[] = {0, 0, 0xC0, 0xE0, 0xF0};
  at[0] = static_cast<char>(kLeadMark[length] | cp);
}

}  // namespace

std::string TextScramble::Apply(std::string_view utf8, bool* valid) {
  bool ok = true;
  std::string out(utf8);
  size_t k = 0;  // key character of the next UTF-16 code unit
  auto keyLow = [&] {
    const auto low = static_cast<char32_t>(kKey[k]);
    if (++k == kKey.size()) k = 0;
    return low;
  };
  for (size_t i = 0; i < out.size();) {
    const auto lead = static_cast<uint8_t>(out[i]);
    if (lead < 0x80) {
      out[i++] = static_cast<char>(lead ^ keyLow());
      continue;
    }
    char32_t cp = 0;
    const int length = Decode(out, i, cp);
    if (length == 0) {
      // Not UTF-8: left as it is, which keeps the function its own inverse even here.
      ok = false;
      ++i;
      continue;
    }
    if (cp >= 0xD800 && cp <= 0xDFFF) ok = false;
    if (cp < 0x10000) {
      cp ^= keyLow();
    } else {
      // Both units of a surrogate pair change their low byte; the pair stays a pair.
      const char32_t v = cp - 0x10000;
      const char32_t hi = (0xD800 + (v >> 10)) ^ keyLow();
      const char32_t lo = (0xDC00 + (v & 0x3FF)) ^ keyLow();
      cp = 0x10000 + ((hi - 0xD800) << 10) + (lo - 0xDC00);
    }
    Encode(out.data() + i, length, cp);
    i += length;
  }
  if (valid) *valid = ok;
  return out;
}
