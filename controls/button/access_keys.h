#pragma once

#include <QString>

namespace controls {

// The access key a caption marks with "&", in lower case, or an empty string. "&&" stands for a
// literal "&", but only the first one is passed over: 'A&&B&c' gives "c", 'a&&b&&c&d' none.
QString AccessKeyOf(const QString& caption);

// The caption as the button shows it: each "&" that marks a character is gone and "&&" shows one
// "&". This is what a screen reader should say, without the spaces that only pad the layout.
QString ShownCaption(const QString& caption);

}  // namespace controls
