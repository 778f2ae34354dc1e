#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace test_support {

// Compares two byte strings and, when they differ, says where, without printing megabytes of
// binary data into the test log.
inline testing::AssertionResult SameBytes(std::string_view actual, std::string_view expected) {
  if (actual == expected) return testing::AssertionSuccess();
  const auto mismatch =
      std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  return testing::AssertionFailure() << actual.size() << " bytes where " << expected.size()
                                     << " were expected; the first difference is at offset "
                                     << (mismatch.first - actual.begin());
}

}  // namespace test_support
