/*
 * Tells whether the running executable lies in the configured install folder by comparing paths
 * that realpath has resolved.
 */
#include "system/install_folder.h"

#include <cstdlib>
#include <memory>

namespace platform {

namespace {

std::string Canonical(const std::string& path) {
  const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                             &std::free);
  return resolved ? std::string(resolved.get()) : std::string();
}

}  // namespace

std::string InstallBinFolder() { return FILESPLIT_INSTALL_BINDIR; }

bool SameFolder(const std::string& one, const std::string& other) {
  const std::string canonical = Canonical(one);
  // Canonical gives an empty string for a path it cannot resolve; without this test two such paths
  // would count as one folder.
  return !canonical.empty() && canonical == Canonical(other);
}

std::string ExecutableFolder() {
  const std::string executable = Canonical("/proc/self/exe");
  const std::string::size_type slash = executable.rfind('/');
  // An unresolved executable is empty and has no slash; "/tool" gives "/", "/usr/bin/tool" gives
  // "/usr/bin".
  if (slash == std::string::npos) return {};
  return slash == 0 ? std::string("/") : executable.substr(0, slash);
}

bool RunsFromInstallFolder() { return SameFolder(ExecutableFolder(), InstallBinFolder()); }

}  // namespace platform
