// The page address's query, as the page was opened.
#include <emscripten.h>

#include <cstdlib>

#include "engine/PageQuery.h"

namespace {
EM_JS(char*, wulin_page_query, (), {
  const search = typeof location !== "undefined" ? location.search : "";
  const query = search.charAt(0) === '?' ? search.substring(1) : search;
  const size = lengthBytesUTF8(query) + 1;
  const text = _malloc(size);
  stringToUTF8(query, text, size);
  return text;
});
}  // namespace

namespace wl {

std::string PageQuery() {
  char* text = wulin_page_query();
  std::string query = text ? text : "";
  std::free(text);
  return query;
}

}  // namespace wl
