#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test headless; then builds the Debian package and checks it; then builds the
# fuzzers with clang and runs each for a minute, side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-dependencies.sh
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFILESPLIT_SANITIZE=ON \
  -DFILESPLIT_BENCH=OFF
cmake --build build/sanitize

export QT_QPA_PLATFORM=offscreen
# The script installed every real client the tests meet (Wine's cmd): none may skip for want of it.
export FILESPLIT_REQUIRE_REAL_CLIENTS=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer-suppressions.txt:print_suppressions=0"
ctest --test-dir build/sanitize --output-on-failure --parallel "$(nproc)"

# The engine's threads (the pieces made ahead of a run, its syncs, the checksums) under
# ThreadSanitizer, in a build of its own of the engine's tests.
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFILESPLIT_TSAN=ON -DFILESPLIT_BENCH=OFF
cmake --build build/tsan --target split_tests system_tests
# ThreadSanitizer hands a signal to its handler only at the thread's next call it watches, so
# the one test that times a signal against a thread's own next steps is left to the suite above.
(unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS && export TSAN_OPTIONS=halt_on_error=1 &&
  build/tsan/tests/split/split_tests && build/tsan/tests/system/system_tests \
    --gtest_filter=-*ThatComesWhileTheSignalsAreDeferredStillFindsTheFileMarked*)

# The package is built in Release, without sanitizers, as users get it.
(unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS && bash scripts/check-package.sh)

# The fuzzers need clang's libFuzzer, so they have a build of their own.
cmake -S . -B build/fuzz -G Ninja --no-warn-unused-cli -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFILESPLIT_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang
cmake --build build/fuzz
ctest --test-dir build/fuzz --output-on-failure --parallel 4
