#pragma once

#include <chrono>

namespace test_support {

// A disk as slow as a test needs it. While a HeldDisk lives, every wait for the file system's
// data to reach the disk (syncfs) is held back until LetGo, or until the patience runs out, so
// that a test can act while a run waits for its pieces. Link the held_disk library to use it.
class HeldDisk {
 public:
  explicit HeldDisk(std::chrono::seconds patience = std::chrono::seconds(20));
  ~HeldDisk();
  HeldDisk(const HeldDisk&) = delete;
  HeldDisk& operator=(const HeldDisk&) = delete;

  // Whether a wait has begun and is held back now.
  static bool Waiting();
  void LetGo();
};

}  // namespace test_support
