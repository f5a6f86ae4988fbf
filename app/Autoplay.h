#pragma once
// Command line of an autoplay run:
//   wulin --autoplay --seconds N [--seed S] [--stage S1003] [--enemies K [--fill]] [--headless]
//         [--screenshot FILE.png] [--frame-log FILE.csv]
// It plays the stage with the bot and prints one JSON summary line on stdout.
#include <optional>
#include <string>

#include "app/autoplay/AutoplaySession.h"

// None, with error left empty, when the command line has no --autoplay; none with error set
// when it is an autoplay command line with a bad or unknown option.
std::optional<AutoplayOptions> ParseAutoplayOptions(int argc, char** argv, std::string& error);
const char* AutoplayUsage();

// Plays the run and prints its summary; content must be registered (RegisterContent) first.
// Without --headless it shows the run in a window at real speed; with no display to open one
// on, it runs headless and says so on stderr. 0 when the stage was played.
int RunAutoplay(const AutoplayOptions& options);
