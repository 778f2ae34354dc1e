#pragma once

#include <QString>
#include <string>

namespace app {

// The folder in which a split of `sourcePath` started from the window makes SplitFile<N>: beside
// the program when it runs from a folder of its own that the user can write, else beside the
// source, else in the home folder. As bytes for the file system.
std::string DestinationParentFor(const QString& sourcePath);

}  // namespace app
