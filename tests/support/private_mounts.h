#pragma once

#include <string>

namespace test_support {

// Gives the calling thread a mount namespace of its own, private all the way down, so that what
// it mounts is seen by it and the processes it starts and by nobody else, and goes when they end.
// Needs root (CAP_SYS_ADMIN). Returns empty, or why it could not.
std::string UsePrivateMounts();

// Mounts an empty memory file system on the existing folder, in the private namespace; empty,
// or why not.
std::string MountEmptyFileSystem(const std::string& folder, bool readOnly);

// Takes away what MountEmptyFileSystem put on the folder.
void Unmount(const std::string& folder);

}  // namespace test_support
