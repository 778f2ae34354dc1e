/*
 * Turns a failure into an Error in steps: an errno picks a classic number, the number picks its
 * short text, and the operation, path and system reason go in brackets behind it. The builders
 * return the error, and the caller throws it.
 */
#include "system/error.h"

#include <cerrno>
#include <cstring>

namespace platform {

// The base class is initialized first and copies `description`; only then may the member take it
// by move.
Error::Error(int number, std::string description, std::string source)
    : std::runtime_error(description),
      number_(number),
      description_(std::move(description)),
      source_(std::move(source)) {}

std::string ClassicErrorText(int number) {
  switch (number) {
    case errors::kInvalidProcedureCall: return "Invalid procedure call or argument";
    case errors::kOverflow: return "Overflow";
    case errors::kOutOfMemory: return "Out of memory";
    case errors::kTypeMismatch: return "Type mismatch";
    case errors::kInternalError: return "Internal error";
    case errors::kFileNotFound: return "File not found";
    case errors::kDeviceIoError: return "Device I/O error";
    case errors::kFileAlreadyExists: return "File already exists";
    case errors::kDiskFull: return "Disk full";
    case errors::kInputPastEndOfFile: return "Input past end of file";
    case errors::kPermissionDenied: return "Permission denied";
    case errors::kPathNotFound: return "Path not found";
    case errors::kObjectNotSet: return "Object variable or With block variable not set";
    case errors::kInvalidFileFormat: return "Invalid file format";
    case errors::kInvalidPropertyValue: return "Invalid property value";
    case errors::kInvalidPicture: return "Invalid picture";
    // Serves kPathFileAccessError and also every number without a text of its own.
    default: return "Path/File access error";
  }
}

namespace {

// Several errnos share a number, yet stay distinguishable because the description keeps the
// system's reason. Those not listed, such as EBUSY, become kPathFileAccessError.
int ClassicNumberOf(int errnoValue) {
  switch (errnoValue) {
    case ENOENT: return errors::kFileNotFound;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG: return errors::kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return errors::kPermissionDenied;
    case ENOSPC:
    case EDQUOT: return errors::kDiskFull;
    case EEXIST: return errors::kFileAlreadyExists;
    case ENOMEM: return errors::kOutOfMemory;
    case EIO: return errors::kDeviceIoError;
    case EOVERFLOW: return errors::kOverflow;
    default: return errors::kPathFileAccessError;
  }
}

}  // namespace

Error ClassicError(int number, const std::string& detail) {
  return Error(number, ClassicErrorText(number) + " (" + detail + ")");
}

// ENOSPC while writing '/x', with kDiskFull, reads "Disk full (writing '/x': No space left on
// device)".
Error SystemError(int number, int errnoValue, const std::string& what, const std::string& path) {
  return ClassicError(number, what + " '" + path + "': " + std::strerror(errnoValue));
}

// ENOENT becomes kFileNotFound here, so a caller that means a missing folder must pass its number
// to the overload above.
Error SystemError(int errnoValue, const std::string& what, const std::string& path) {
  return SystemError(ClassicNumberOf(errnoValue), errnoValue, what, path);
}

}  // namespace platform
