/*
 * Flushes the message to stderr before the trap ends the process.
 */
#include <cstdio>

#include "fuzz/checks.h"

namespace fuzz {

void Broken(const char* promise) {
  std::fprintf(stderr, "Broken promise: %s\n", promise);
  std::fflush(stderr);
  __builtin_trap();
}

}  // namespace fuzz
