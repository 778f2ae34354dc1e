/*
 * Spots inputs that name existing files, so that a check can skip them, and sorts an attempt's
 * outcome into success, documented refusal or broken promise. The JSON overload walks down to the
 * strings, which the text overload tests; SucceedsOrRefuses asks IsDocumentedRefusal about the
 * number of the error it caught.
 */
#include "fuzz/input_guards.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <cstdio>
#include <exception>

#include "fuzz/checks.h"
#include "system/error.h"

namespace fuzz {

bool NamesAFileOutsideTheProgram(const QString& text) {
  // Each part between bars is tested alone, so one existing file among several names is enough.
  for (const QString& path : text.split(u'|')) {
    // A leading ":" marks a Qt resource, and no file name on disk can hold a NUL.
    if (path.isEmpty() || path.startsWith(u':') || path.contains(QChar(0))) continue;
    const QFileInfo file(path);
    if (file.exists() && !file.isDir()) return true;
  }
  return false;
}

bool NamesAFileOutsideTheProgram(const QJsonValue& value) {
  if (value.isString()) return NamesAFileOutsideTheProgram(value.toString());
  if (value.isArray()) {
    for (const QJsonValue& item : value.toArray()) {
      if (NamesAFileOutsideTheProgram(item)) return true;
    }
  }
  if (value.isObject()) {
    const QJsonObject object = value.toObject();
    // Only the values are searched; a key that spells a path does not count.
    for (auto it = object.begin(); it != object.end(); ++it) {
      if (NamesAFileOutsideTheProgram(it.value())) return true;
    }
  }
  return false;
}

bool IsDocumentedRefusal(int number) {
  namespace errors = platform::errors;
  return number == errors::kInvalidFileFormat         // malformed design data
         || number == errors::kTypeMismatch           // a saved value of the wrong type
         || number == errors::kOverflow               // a saved number out of range
         || number == errors::kFileNotFound           // a picture that is not there
         || number == errors::kInvalidPicture         // a picture Qt cannot read
         || number == errors::kInvalidPropertyValue;  // a value the control's property refuses
}

bool SucceedsOrRefuses(const std::function<void()>& attempt, const char* refusalPromise,
                       const char* failurePromise) {
  try {
    attempt();
    return true;
  } catch (const platform::Error& error) {
    if (!IsDocumentedRefusal(error.number())) {
      std::fprintf(stderr, "Refused with %d: %s\n", error.number(), error.description().c_str());
      Broken(refusalPromise);
    }
    Require(!error.description().empty(), "a refusal says what is wrong");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Failed with: %s\n", error.what());
    Broken(failurePromise);
  }
  // Reached only after a documented refusal that has a description, since Broken never returns.
  return false;
}

}  // namespace fuzz
