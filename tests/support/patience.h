#pragma once

namespace test_support {

// How long a test waits for something that comes at once on an idle machine (a hover ending, a
// window taking the keyboard) before it calls its absence a fault. A wait ends as soon as what it
// waits for has come, so this is long: a machine busy with other work, under the sanitizers, is
// slow, not faulty.
inline constexpr int kPatienceMs = 30000;

}  // namespace test_support
