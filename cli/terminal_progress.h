#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace cli {

// A one-line progress (bytes done, total, rate, time left) redrawn in place on a terminal, and
// nothing at all when the stream is not a terminal.
class TerminalProgress {
 public:
  explicit TerminalProgress(std::FILE* stream);
  ~TerminalProgress() { Clear(); }
  TerminalProgress(const TerminalProgress&) = delete;
  TerminalProgress& operator=(const TerminalProgress&) = delete;

  void Update(std::uint64_t done, std::uint64_t total);
  // Removes the line, so that other output starts on a clean line.
  void Clear();

 private:
  using Clock = std::chrono::steady_clock;
  std::FILE* stream_;
  bool enabled_;
  bool shown_ = false;
  Clock::time_point start_ = Clock::now();
  Clock::time_point lastDraw_{};
};

}  // namespace cli
