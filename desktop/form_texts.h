#pragma once

#include <QString>

namespace platform {

// A text of a window's design as the user's language shows it: the translation installed for
// the window (its design name is the translation's context), or the design's own text when there
// is none. Texts that scripts read never come through here.
QString FormText(const QString& form, const QString& text);

}  // namespace platform
