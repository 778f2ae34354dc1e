#pragma once

#include <cstddef>
#include <string>

namespace test_support {

// Gives the calling thread a mount namespace of its own, private all the way down, so that what
// it mounts is seen by it and the processes it starts and by nobody else, and goes when they end.
// Needs root (CAP_SYS_ADMIN). Returns empty, or why it could not.
std::string UsePrivateMounts();

// A tmpfs of a given size mounted on a folder, so that a test can run out of room or of write
// access on a real file system, or hide what the folder holds. It is unmounted when the object
// goes away, however the test ends. The mount is seen by every process that shares the calling
// thread's mount namespace: call UsePrivateMounts first to keep it to this test.
class SmallFileSystem {
 public:
  SmallFileSystem() = default;
  ~SmallFileSystem();
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  // Mounts `bytes` of room on the existing `folder`. Returns "" when it is mounted, or why it
  // cannot be: mounting needs root and a system that lets this process mount.
  std::string Mount(const std::string& folder, std::size_t bytes, bool readOnly = false);

 private:
  std::string mountedOn_;
};

// Writes a file into `folder` until the file system has no room left; false when the file
// system never said so.
bool FillUp(const std::string& folder);

}  // namespace test_support
