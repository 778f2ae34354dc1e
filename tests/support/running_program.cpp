#include "tests/support/running_program.h"

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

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
  // The test's own signal mask and handlers must not reach the program.
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  ::execv(program.c_str(), argv.data());
  ::_exit(127);
}

}  // namespace

RunningProgram::RunningProgram(const std::string& program,
                               const std::vector<std::string>& arguments, const std::string& folder,
                               const ProgramOptions& options)
    : capture_(std::make_unique<TempFolder>()),
      outputCollected_(options.outputTo.empty()),
      errorOnTerminal_(options.errorOnTerminal) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // With a terminal the child gets it as its controlling terminal and standard error.
  pid_ = options.errorOnTerminal ? ::forkpty(&terminal_, nullptr, nullptr, nullptr) : ::fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) ExecChild(program, argv, folder, *capture_ / "out", *capture_ / "err", options);
}

RunningProgram::RunningProgram(RunningProgram&& other) noexcept
    : capture_(std::move(other.capture_)),
      outputCollected_(other.outputCollected_),
      errorOnTerminal_(other.errorOnTerminal_),
      terminal_(std::exchange(other.terminal_, -1)),
      terminalText_(std::move(other.terminalText_)),
      pid_(std::exchange(other.pid_, -1)),
      ended_(std::exchange(other.ended_, true)),
      status_(other.status_) {}

RunningProgram::~RunningProgram() {
  if (pid_ > 0 && !ended_) {
    ::kill(pid_, SIGKILL);
    Wait();
  }
  if (terminal_ >= 0) ::close(terminal_);
}

void RunningProgram::Signal(int signal) const { ::kill(pid_, signal); }

void RunningProgram::SignalAndGoOn(int signal) const {
  ::kill(pid_, signal);
  ::kill(pid_, SIGCONT);
}

bool RunningProgram::StopWhen(const std::function<bool()>& caught, std::chrono::seconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG | WUNTRACED) == pid_ && !WIFSTOPPED(status)) {
      // It ended; leave the status for Wait, which cannot reap it twice.
      ended_ = true;
      status_ = status;
      return false;
    }
    ::kill(pid_, SIGSTOP);
    // Only once it has stopped is what it wrote certain to stay as it is.
    if (::waitpid(pid_, &status, WUNTRACED) != pid_) return false;
    if (!WIFSTOPPED(status)) {
      ended_ = true;
      status_ = status;
      return false;
    }
    if (caught()) return true;
    ::kill(pid_, SIGCONT);
    ::usleep(200);
  }
  return false;
}

// Read to the end, which comes once the program has closed its side, so that a program that
// writes more than the terminal holds is not left waiting for a reader.
void RunningProgram::ReadTerminal() {
  if (terminal_ < 0) return;
  char chunk[4096];
  for (ssize_t got; (got = ::read(terminal_, chunk, sizeof chunk)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;  // EIO once the child has closed its side
    terminalText_.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(std::exchange(terminal_, -1));
}

int RunningProgram::Wait() {
  ReadTerminal();
  if (ended_) return status_;
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  ended_ = true;
  status_ = status;
  return status;
}

std::string RunningProgram::Output() const {
  return outputCollected_ ? ReadFile(*capture_ / "out") : std::string();
}

std::string RunningProgram::Errors() const {
  return errorOnTerminal_ ? terminalText_ : ReadFile(*capture_ / "err");
}

std::string DescribeStatus(int status) {
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "stopped";
}

}  // namespace test_support
