// Any bytes as a stored table or save: unscrambled, parsed and written back. Nothing may crash,
// and what parses must print to JSON that parses to the same document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/JsonReader.h"
#include "data/JsonWriter.h"
#include "data/TextScramble.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view stored(reinterpret_cast<const char*>(data), size);
  bool wellFormed = true;
  const std::string json = TextScramble::Apply(stored, &wellFormed);
  if (TextScramble::Apply(json) != stored && wellFormed) std::abort();  // scrambling is its own inverse
  wl::Json document;
  if (!wellFormed || !JsonReader::Parse(json, document)) return 0;
  wl::Json again;
  if (!JsonReader::Parse(JsonWriter::Write(document), again) || again != document) std::abort();
  return 0;
}
