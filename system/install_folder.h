#pragma once

#include <string>

namespace platform {

// The folder the build installs the programs into (its bin folder), as configured.
std::string InstallBinFolder();

// Whether two paths name the same folder once links, "." and ".." are resolved. A path that does
// not exist is the same as nothing.
bool SameFolder(const std::string& one, const std::string& other);

// The folder of the running executable as the kernel knows it, links resolved.
std::string ExecutableFolder();

// Whether the running program is the installed one: its executable lies in InstallBinFolder().
// A copy unpacked elsewhere, the build folder's, or one reached through a link from the install
// folder is not.
bool RunsFromInstallFolder();

}  // namespace platform
