#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test_support {

class TempFolder;

struct ProgramOptions {
  // Above 0: the largest file the program may write, as a full disk would stop it.
  std::uint64_t fileSizeLimit = 0;
  // Standard error on a pseudo-terminal instead of a file, as when a person runs the program.
  // The terminal is read at Wait, so the program should write little before that.
  bool errorOnTerminal = false;
  // Standard output into this file instead of being collected (such as /dev/full, where every
  // write fails), when not empty.
  std::string outputTo{};
  // Set in the program's environment besides what it inherits, each as "NAME=value".
  std::vector<std::string> environment{};
};

// A program started in a folder and not waited for yet, so that a test can signal it while it
// works. Standard input is empty; what it writes on standard output and standard error is
// collected. A program still running when the object goes is killed.
class RunningProgram {
 public:
  RunningProgram(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& folder, const ProgramOptions& options = {});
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

  // What the program wrote so far: complete once Wait has returned. Standard output is empty
  // when it went to ProgramOptions::outputTo, standard error holds the terminal's text when it
  // was one.
  std::string Output() const;
  std::string Errors() const;

 private:
  void ReadTerminal();

  std::unique_ptr<TempFolder> capture_;
  bool outputCollected_ = true;
  bool errorOnTerminal_ = false;
  int terminal_ = -1;
  std::string terminalText_;
  pid_t pid_ = -1;
  bool ended_ = false;
  int status_ = 0;
};

// "exit 3", "signal 15" or "stopped": how a wait status reads in a failure message.
std::string DescribeStatus(int status);

}  // namespace test_support
