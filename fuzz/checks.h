#pragma once

// The checks behind the fuzzers. Each takes one input of any bytes, drives the program's own code
// with it and stops the process at once when a promise of that code breaks, so a broken promise
// fails a fuzzing run just like a crash or a sanitizer report. The fuzzers and the test that
// replays the seed corpus both call them.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

// The bytes as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Prints what broke and stops the process at once.
[[noreturn]] void Broken(const char* promise);

// Stops the process unless the promise holds.
inline void Require(bool holds, const char* promise) {
  if (!holds) Broken(promise);
}

// The typed piece size: split::ReadSizeText and split::PieceSizeInBytes.
void CheckSizeText(std::string_view input);

// A window's design data: platform::ParseFormDesign and the window builder with the program's
// button and framed panel. Needs a QApplication.
void CheckDesignData(std::string_view input);

// The bytes of a JoinFile.bat as `filesplit-cli join` reads and checks them.
void CheckJoinPlan(std::string_view input);

// The join command written for a source title: the first byte picks the number of pieces, the
// rest is the title.
void CheckBatchTitle(std::string_view input);

// A window built from its design data, shown, painted, resized to half and to nothing, disabled
// and painted again. Needs a QApplication.
void CheckWindowPaint(std::string_view input);

// The bytes of a picture file, the first byte picking its suffix, through the picture loader;
// as XPM they also go through the cursor reader.
void CheckPictureFile(std::string_view input);

// A property bag the bytes spell, loaded into a button and a framed panel, saved, loaded and
// saved again. Needs a QApplication.
void CheckPropertyBag(std::string_view input);

}  // namespace fuzz
