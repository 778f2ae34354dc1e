#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The classic run-time error numbers, so that a failure reads the same in the status log as users
// of the program have always seen it.
namespace errors {
inline constexpr int kInvalidProcedureCall = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kTypeMismatch = 13;
inline constexpr int kInternalError = 51;
inline constexpr int kFileNotFound = 53;
inline constexpr int kDeviceIoError = 57;
inline constexpr int kFileAlreadyExists = 58;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEndOfFile = 62;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kPathFileAccessError = 75;
inline constexpr int kPathNotFound = 76;
inline constexpr int kObjectNotSet = 91;
inline constexpr int kInvalidFileFormat = 321;
inline constexpr int kInvalidPropertyValue = 380;
inline constexpr int kInvalidPicture = 481;
}  // namespace errors

// The component name every error raised by our own code carries as its source.
inline constexpr const char* kErrorSource = "Filesplit";

// The one error type of the platform layer: a number, a description naming what failed and why,
// and the component that raised it.
class Error : public std::runtime_error {
 public:
  Error(int number, std::string description, std::string source = kErrorSource);

  int number() const { return number_; }
  const std::string& description() const { return description_; }
  const std::string& source() const { return source_; }

 private:
  int number_;
  std::string description_;
  std::string source_;
};

// The classic short text of an error number ("Disk full", "Permission denied", ...).
std::string ClassicErrorText(int number);

// An error whose description is the classic text of its number with the detail in brackets:
// "Input past end of file (reading '/x': the file ended early)".
Error ClassicError(int number, const std::string& detail);

// Builds the error for a failed system call: the errno picks the number, and the description
// reads "<classic text> (<what> '<path>': <system reason>)".
Error SystemError(int errnoValue, const std::string& what, const std::string& path);
// The same with the number chosen by the caller, where the operation gives errno a meaning of its
// own (a missing parent folder is "Path not found", not "File not found").
Error SystemError(int number, int errnoValue, const std::string& what, const std::string& path);

}  // namespace platform
