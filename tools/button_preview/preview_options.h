#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "desktop/colour.h"
#include "desktop/picture.h"

namespace button_preview {

// What the command line asks for. A setting left out keeps the value a new button starts with.
struct PreviewOptions {
  QString out;
  bool gallery = false;
  QSize size{81, 41};
  // The screen's device pixel ratio. It must be in force before the application starts, so the
  // program reads it first with ScaleArgument; the image has the surface's device pixels.
  double scale = 1;

  std::optional<std::int32_t> type;
  std::optional<std::int32_t> scheme;
  std::optional<std::int32_t> effect;
  std::optional<std::int32_t> position;
  std::optional<platform::ColourValue> back;
  std::optional<platform::ColourValue> backOver;
  std::optional<platform::ColourValue> fore;
  std::optional<platform::ColourValue> foreOver;
  std::optional<platform::ColourValue> mask;
  std::optional<QString> caption;
  std::optional<QString> fontName;
  std::optional<double> fontSize;  // points; a fraction such as 9.75 is kept
  bool bold = false;
  bool soft = false;
  platform::PictureRef picture;
  platform::PictureRef pictureOver;
  std::optional<bool> useMask;
  bool grey = false;
  bool checkBox = false;
  bool value = false;
  bool noFocusRect = false;

  // The look shown.
  bool hover = false;
  bool focus = false;
  bool down = false;
  bool disabled = false;
  bool isDefault = false;
};

enum class ParseOutcome { kRun, kHelp, kRefused };

// Reads the arguments (the program's name first). On kRun the options are filled; on kHelp the
// message is the usage text, on kRefused it says what is wrong. Pictures are loaded here, so a
// file that is missing or holds no picture is refused like any other bad argument.
ParseOutcome ParseOptions(const QStringList& arguments, PreviewOptions& options, QString& message);

// The value given with --scale, as the text it was given in, or empty; ParseOptions checks it.
QString ScaleArgument(const QStringList& arguments);

// A device pixel ratio from 1 to 8, fractions allowed; anything else is nullopt.
std::optional<double> ReadScale(const QString& text);

}  // namespace button_preview
