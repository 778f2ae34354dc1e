#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace test_support {

// A program started in a folder and not waited for yet, so that a test can signal it while it
// works. Standard input is empty; standard output and error go to /dev/null. A program still
// running when the object goes is killed.
class RunningProgram {
 public:
  RunningProgram(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& folder);
  ~RunningProgram();
  RunningProgram(RunningProgram&& other) noexcept;
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  pid_t pid() const { return pid_; }
  void Signal(int signal) const;
  // Sends the signal to a stopped program and lets it go on, so that it meets the signal where
  // it stopped.
  void SignalAndGoOn(int signal) const;
  // Stops the program at the moment `caught` answers true for what it has written so far (the
  // program is stopped with SIGSTOP while `caught` looks, so nothing moves meanwhile). Answers
  // false when the program ended, or the time ran out, before that moment came.
  bool StopWhen(const std::function<bool()>& caught,
                std::chrono::seconds patience = std::chrono::seconds(60));
  // Waits for the end; the raw status of waitpid.
  int Wait();

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  int status_ = 0;
};

// "exit 3", "signal 15" or "stopped": how a wait status reads in a failure message.
std::string DescribeStatus(int status);

}  // namespace test_support
