#pragma once
// Scrambled table and save files to and from their plain JSON text, for the wulin-table tool:
// decode shows a file exactly as stored, encode turns edited JSON back into a file the game reads.
#include <string>

class TableCodec {
 public:
  // false with a one-line reason when the file is missing, unreadable or not scrambled JSON.
  static bool Decode(const std::string& path, std::string& json, std::string& error);
  // Refuses text that is not JSON; the text itself is kept as written (a leading byte-order
  // mark is dropped, since files are stored without one).
  static bool Encode(const std::string& jsonPath, const std::string& outPath, std::string& error);
};
