#pragma once

#include <functional>
#include <string>

namespace split {

// What the window knows when it decides where a run's SplitFile<N> folder goes.
struct DestinationPlaces {
  std::string programFolder;  // the folder of the program's executable
  bool programIsInstalled;    // that folder is the one the program was installed into
  std::string sourceFolder;   // the folder of the file being split
  std::string homeFolder;     // the user's home folder
};

// Answers whether the user can make a folder inside `folder`.
using CanWriteInFolder = std::function<bool(const std::string& folder)>;

// The folder in which the window makes SplitFile<N>. A program run from a folder of its own that
// the user can write keeps its pieces beside itself, as it always has; an installed program, or
// one in a folder the user cannot write, puts them beside the source, or in the home folder when
// the source's folder cannot be written either. The home folder is the last word: a failure
// there is reported by the run like any other.
std::string ChooseDestinationParent(const DestinationPlaces& places,
                                    const CanWriteInFolder& canWrite);

}  // namespace split
