#pragma once
// Plays a recorded session back headless, frame for frame: the recorded seed, screen size,
// start scene, save files and frame times, and each frame's input fed in that frame. Prints the
// same one-line JSON summary as autoplay. 0 when played; 1, after one error line, when the
// file cannot be read or has a malformed line.
#include <string>
#include <vector>

#include "app/SessionFile.h"
#include "app/autoplay/AutoplaySummary.h"

int RunReplay(const std::string& path);
// The playing itself; the scene stays as the last frame left it.
AutoplaySummary ReplaySession(const SessionHeader& header, const std::vector<SessionFrame>& frames);
