#pragma once
// The game program run as a child process on a given save folder, for the tests that kill it,
// run two at once or send it signals.
#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace wl::test {

struct GameExit {
  int code = -1;       // exit status, or -1 when a signal ended it
  int signal = 0;      // the signal that ended it
  std::string output;  // stdout and stderr together
};

class GameProcess {
 public:
  // Starts build/bin/wulin with args; env adds to (or replaces in) the test's environment.
  GameProcess(const std::vector<std::string>& args, const std::map<std::string, std::string>& env);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  void Signal(int signal);
  GameExit Wait();

  static GameExit Run(const std::vector<std::string>& args, const std::map<std::string, std::string>& env) {
    return GameProcess(args, env).Wait();
  }

 private:
  pid_t pid_ = -1;
  std::string outputFile_;
  bool waited_ = false;
};

}  // namespace wl::test
