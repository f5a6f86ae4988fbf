/*
 * Runs the game as a child process: the constructor builds its environment and arguments, forks,
 * and sends both output streams to a temporary file. Wait reaps the child, then reads that file
 * back into the result. The destructor kills a child nobody waited for and removes the file.
 */
#include "tests/app/saves/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

extern char** environ;

namespace wl::test {

GameProcess::GameProcess(const std::vector<std::string>& args, const std::map<std::string, std::string>& env) {
  static int runs = 0;
  outputFile_ = (std::filesystem::temp_directory_path() /
                 ("wulin-child-" + std::to_string(getpid()) + "-" + std::to_string(++runs) + ".out"))
                    .string();
  std::map<std::string, std::string> merged;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const size_t eq = entry.find('=');
    if (eq != std::string::npos) merged[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  // Test values go in last, so they win over inherited ones of the same name.
  for (const auto& [key, value] : env) merged[key] = value;
  std::vector<std::string> envText;
  for (const auto& [key, value] : merged) envText.push_back(key + "=" + value);

  std::vector<std::string> argText{WULIN_PROGRAM};
  argText.insert(argText.end(), args.begin(), args.end());
  // These pointers look into argText and envText, which must stay unchanged until execve.
  std::vector<char*> argv, envp;
  for (auto& a : argText) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);

  pid_ = fork();
  if (pid_ == 0) {
    const int out = open(outputFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, STDOUT_FILENO);
    // Both streams share one open file and its offset, so neither overwrites the other.
    dup2(out, STDERR_FILENO);
    execve(argv[0], argv.data(), envp.data());
    // Reached when execve fails; _exit skips the exit handlers and stdio buffers copied from the
    // test.
    _exit(127);
  }
}

GameProcess::~GameProcess() {
  if (!waited_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    Wait();
  }
  std::error_code ignored;
  std::filesystem::remove(outputFile_, ignored);
}

void GameProcess::Signal(int signal) { kill(pid_, signal); }

GameExit GameProcess::Wait() {
  GameExit result;
  int status = 0;
  if (pid_ > 0 && waitpid(pid_, &status, 0) == pid_) {
    if (WIFEXITED(status)) result.code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  }
  waited_ = true;
  std::ifstream in(outputFile_, std::ios::binary);
  result.output.assign(std::istreambuf_iterator<char>(in), {});
  return result;
}

}  // namespace wl::test
