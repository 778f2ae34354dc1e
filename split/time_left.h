#pragma once

#include <cstdint>
#include <optional>
#include <string>

// How far a run has come and how long it still takes at the pace it has kept, as the command
// line's progress line and the progress window tell it.
namespace split {

// The seconds `total` bytes still take when `done` of them took `elapsedSeconds`; none before
// there is a pace to go by.
std::optional<double> SecondsLeft(std::uint64_t done, std::uint64_t total, double elapsedSeconds);

// "7 s", "3:05" or "1:02:05": as much as a person reads at a glance.
std::string DurationText(double seconds);

// "42 %, 0:35 left": the share done, and the time left once it is known.
std::string ShareAndTimeLeft(std::uint64_t done, std::uint64_t total, double elapsedSeconds);

}  // namespace split
