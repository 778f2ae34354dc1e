#pragma once

// What the checks that drive the program's windows and saved settings share: which inputs they
// leave out, and which of the program's errors count as a documented refusal.

#include <QJsonValue>
#include <QString>
#include <functional>

namespace fuzz {

// Whether a text names a file of this machine (outside the program's own resources), alone or
// among others joined by "|". Such an input is left out: the picture it names would be whatever
// the machine holds (a device, a large file), not the input. A folder is no picture and fails at
// once, so it may stay.
bool NamesAFileOutsideTheProgram(const QString& text);
// The same for any text inside a JSON value.
bool NamesAFileOutsideTheProgram(const QJsonValue& value);

// The refusals the design data and the saved bags document.
bool IsDocumentedRefusal(int number);

// Runs `attempt` and says whether it went through. A refusal must be a documented one that says
// what is wrong (else `refusalPromise` is broken); any other exception breaks `failurePromise`.
bool SucceedsOrRefuses(const std::function<void()>& attempt, const char* refusalPromise,
                       const char* failurePromise);

}  // namespace fuzz
