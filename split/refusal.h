#pragma once

namespace split {

// Why the job refused to start: the inputs it checks before it touches anything, in that order.
enum class Refusal {
  FileNotFound,   // the source path is empty or names no ordinary file
  IncorrectSize,  // the typed size is below 1, or no unit is chosen
};

// What a refusal says, the same words in the window's message box and on the command line.
constexpr const char* RefusalText(Refusal reason) {
  switch (reason) {
    case Refusal::FileNotFound: return "The file could not be found";
    case Refusal::IncorrectSize: return "Incorrect split size";
  }
  return "";
}

}  // namespace split
