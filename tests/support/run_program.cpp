#include "tests/support/run_program.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "tests/support/temp_folder.h"

namespace test_support {

namespace {

[[noreturn]] void ExecChild(const std::string& program, std::vector<char*>& argv,
                            const std::string& folder, const std::string& outPath,
                            const std::string& errPath, const ProgramOptions& options) {
  const int in = ::open("/dev/null", O_RDONLY);
  const std::string& outTo = options.outputTo.empty() ? outPath : options.outputTo;
  const int out = ::open(outTo.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (in < 0 || out < 0 || ::chdir(folder.c_str()) != 0) ::_exit(127);
  ::dup2(in, 0);
  ::dup2(out, 1);
  if (!options.errorOnTerminal) {
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err < 0) ::_exit(127);
    ::dup2(err, 2);
  }
  if (options.fileSizeLimit > 0) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = options.fileSizeLimit;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  for (const std::string& variable : options.environment) {
    ::putenv(const_cast<char*>(variable.c_str()));
  }
  ::execv(program.c_str(), argv.data());
  ::_exit(127);
}

}  // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& folder, const ProgramOptions& options) {
  TempFolder capture;
  const std::string outPath = capture / "out";
  const std::string errPath = capture / "err";
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  int terminal = -1;
  // With a terminal the child gets it as its controlling terminal and standard error.
  const pid_t child =
      options.errorOnTerminal ? ::forkpty(&terminal, nullptr, nullptr, nullptr) : ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) ExecChild(program, argv, folder, outPath, errPath, options);

  ProgramResult result;
  if (terminal >= 0) {
    char chunk[4096];
    for (ssize_t got; (got = ::read(terminal, chunk, sizeof chunk)) != 0;) {
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) break;  // EIO once the child has closed its side
      result.err.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(terminal);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (options.outputTo.empty()) result.out = ReadFile(outPath);
  if (terminal < 0) result.err = ReadFile(errPath);
  return result;
}

}  // namespace test_support
