// Runs a command in a folder, its standard output thrown away, and prints its wall time in
// milliseconds and its peak memory in KiB. The side-by-side benches time each command with it
// rather than from a shell: a shell's clock around `/usr/bin/time bash -c` counted 8 to 13 ms
// of starting processes, as much as a short split itself.
// Usage: timed_run FOLDER PROGRAM [ARGUMENT ...]; prints nothing and exits with the command's
// status when it fails.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: timed_run FOLDER PROGRAM [ARGUMENT ...]\n", stderr);
    return 2;
  }
  const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nothing < 0 || ::chdir(argv[1]) != 0) {
    std::perror("timed_run");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child < 0) {
    std::perror("timed_run: fork");
    return 2;
  }
  if (child == 0) {
    ::dup2(nothing, STDOUT_FILENO);
    ::execvp(argv[2], argv + 2);
    std::perror(argv[2]);
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  if (::wait4(child, &status, 0, &usage) < 0) {
    std::perror("timed_run: wait4");
    return 2;
  }
  const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
  const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // The time of a command that failed is no figure: the bench that reads none stops.
  if (exitStatus != 0) {
    std::fprintf(stderr, "timed_run: %s ended with status %d\n", argv[2], exitStatus);
    return exitStatus;
  }
  std::printf("%.1f %ld\n", wall.count(), usage.ru_maxrss);
  return 0;
}
