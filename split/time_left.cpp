/*
 * Stateless arithmetic and formatting: the share text asks for the estimate, formats it as a
 * duration and leaves that part out when there is none.
 */
#include "split/time_left.h"

#include <cstdio>

namespace split {

std::optional<double> SecondsLeft(std::uint64_t done, std::uint64_t total, double elapsedSeconds) {
  // A `done` beyond `total` would wrap the unsigned subtraction below; the negated comparison also
  // turns away NaN.
  if (done == 0 || done > total || !(elapsedSeconds > 0)) return std::nullopt;
  // With 25 of 100 bytes done in 10 s: 75 * 10 / 25 = 30 s.
  return static_cast<double>(total - done) * elapsedSeconds / static_cast<double>(done);
}

std::string DurationText(double seconds) {
  // Rounded before the form is chosen, so 59.6 reads "1:00" and not "60 s".
  const auto whole = static_cast<long long>(seconds + 0.5);
  char text[32];
  if (whole < 60) {
    std::snprintf(text, sizeof text, "%lld s", whole);
  } else if (whole < 3600) {
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                  whole % 60);
  }
  return text;
}

std::string ShareAndTimeLeft(std::uint64_t done, std::uint64_t total, double elapsedSeconds) {
  // Whole percents, rounded down, so that 100 % means done.
  const auto percent =
      total == 0 ? 100
                 : static_cast<int>(static_cast<double>(done) * 100.0 / static_cast<double>(total));
  std::string text = std::to_string(percent) + " %";
  if (const auto left = SecondsLeft(done, total, elapsedSeconds)) {
    text += ", " + DurationText(*left) + " left";
  }
  return text;
}

}  // namespace split
