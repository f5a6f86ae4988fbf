#pragma once
// Every log line of a run, whatever the console shows, in <folder>/wulin.log. The last three
// runs are kept: at start wulin.1.log becomes wulin.2.log and wulin.log becomes wulin.1.log.
#include <cstdio>
#include <string>

namespace wl {

class LogFile {
 public:
  static constexpr int kRunsKept = 3;

  // Rotates and opens; a folder that cannot be written leaves the file closed (the console
  // still works), with the reason on the console.
  explicit LogFile(const std::string& folder);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  bool isOpen() const { return file_ != nullptr; }
  // wulin.log for run 0 (this one), wulin.N.log for the N-th run before it.
  static std::string PathOfRun(const std::string& folder, int run);

 private:
  std::FILE* file_ = nullptr;
  int sink_ = 0;
};

}  // namespace wl
