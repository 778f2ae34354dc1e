// Stands in for the C library's syncfs in the test program it is linked into, and passes every
// call on, but holds it back while a HeldDisk says so.
#include "tests/support/held_disk.h"

#include <dlfcn.h>

#include <atomic>
#include <thread>

namespace test_support {

namespace {

std::atomic<bool> held{false};
std::atomic<bool> waiting{false};
std::chrono::seconds patience{0};

}  // namespace

HeldDisk::HeldDisk(std::chrono::seconds howLong) {
  patience = howLong;
  held = true;
}

HeldDisk::~HeldDisk() { LetGo(); }

bool HeldDisk::Waiting() { return waiting; }

void HeldDisk::LetGo() { held = false; }

}  // namespace test_support

extern "C" int syncfs(int fd) {
  using test_support::held;
  using test_support::waiting;
  static const auto next = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "syncfs"));
  const auto until = std::chrono::steady_clock::now() + test_support::patience;
  waiting = held.load();
  while (held && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  waiting = false;
  return next(fd);
}
