// wulin-table: shows and rebuilds the game's scrambled table and save files.
//   wulin-table decode FILE               prints the file's JSON exactly as stored
//   wulin-table encode JSON_FILE OUT_FILE  scrambles edited JSON into a file the game reads
#include <cstdio>
#include <string>
#include <string_view>

#include "data/TableCodec.h"
#include "engine/Log.h"

namespace {
int Usage() {
  std::fputs("usage: wulin-table decode FILE | wulin-table encode JSON_FILE OUT_FILE\n", stderr);
  return 2;
}

int Fail(const std::string& error) {
  std::fprintf(stderr, "wulin-table: %s\n", error.c_str());
  return 1;
}
}  // namespace

int main(int argc, char** argv) {
  // Failures are reported here in one line; the device layer's own lines would repeat them.
  wl::Log::SetConsoleEnabled(false);
  const std::string_view command = argc > 1 ? argv[1] : "";
  std::string error;
  if (command == "decode" && argc == 3) {
    std::string json;
    if (!TableCodec::Decode(argv[2], json, error)) return Fail(error);
    std::fwrite(json.data(), 1, json.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : Fail("cannot write to standard output");
  }
  if (command == "encode" && argc == 4) {
    if (!TableCodec::Encode(argv[2], argv[3], error)) return Fail(error);
    return 0;
  }
  return Usage();
}
