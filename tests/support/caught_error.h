#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <ostream>

#include "system/error.h"

// Lets failing expectations show Qt text as text.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace test_support {

// The platform error that `action` raises; a test failure, and an empty error, when it raises none.
inline platform::Error CaughtError(const std::function<void()>& action) {
  try {
    action();
  } catch (const platform::Error& error) {
    return error;
  }
  ADD_FAILURE() << "no error was raised";
  return platform::Error(0, "");
}

}  // namespace test_support
