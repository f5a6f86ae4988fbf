#pragma once
// A web page's address query as the program's command line: "?autoplay=60&seed=1" becomes
// "--autoplay --seconds 60 --seed 1". Only the options a page may set are taken (no files to
// read or write but a plain session name); anything else is left out and named in ignored.
// The options' own parsers then check the values as they check a command line.
#include <string>
#include <string_view>
#include <vector>

struct PageArguments {
  std::vector<std::string> args;     // without the program name
  std::vector<std::string> ignored;  // keys not taken, with the reason ("key: why")
};

PageArguments ArgumentsFromQuery(std::string_view query);
