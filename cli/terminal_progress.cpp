/*
 * Draws a progress line over itself on a terminal. Update redraws at most once per interval and
 * sets shown_, and Clear erases the line only while shown_ is set, so a stream that is no terminal
 * gets no escape sequence from either.
 */
#include "cli/terminal_progress.h"

#include <unistd.h>

#include <string>

#include "split/time_left.h"

namespace cli {

namespace {

// Redrawing more often than this only costs time.
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);

std::string HumanSize(double bytes) {
  static constexpr const char* kUnits[] = {"B", "KiB", "MiB", "GiB", "TiB"};
  int unit = 0;
  // 1536 becomes 1.5 KiB. The bound of 4 keeps the index inside kUnits, so larger sizes stay in
  // TiB.
  while (bytes >= 1024 && unit < 4) {
    bytes /= 1024;
    ++unit;
  }
  char text[32];
  std::snprintf(text, sizeof text, unit == 0 ? "%.0f %s" : "%.1f %s", bytes, kUnits[unit]);
  return text;
}

}  // namespace

TerminalProgress::TerminalProgress(std::FILE* stream)
    : stream_(stream), enabled_(::isatty(::fileno(stream)) == 1) {}

void TerminalProgress::Update(std::uint64_t done, std::uint64_t total) {
  const auto now = Clock::now();
  if (!enabled_ || now - lastDraw_ < kRedrawInterval) return;
  lastDraw_ = now;
  // Counted from the object's construction, so the rate is an average since then and not the speed
  // of the moment.
  const double seconds = std::chrono::duration<double>(now - start_).count();
  const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
  // The time left at the rate so far, once there is a rate to go by.
  const auto secondsLeft = split::SecondsLeft(done, total, seconds);
  const std::string left = secondsLeft ? "  " + split::DurationText(*secondsLeft) + " left" : "";
  // The \r goes back to the start of the line, and \033[K erases what a longer earlier line left
  // behind.
  std::fprintf(stream_, "\r%s of %s  %s/s%s\033[K", HumanSize(static_cast<double>(done)).c_str(),
               HumanSize(static_cast<double>(total)).c_str(), HumanSize(rate).c_str(),
               left.c_str());
  std::fflush(stream_);
  shown_ = true;
}

void TerminalProgress::Clear() {
  if (!shown_) return;
  std::fputs("\r\033[K", stream_);
  std::fflush(stream_);
  shown_ = false;
}

}  // namespace cli
