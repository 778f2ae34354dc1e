/*
 * Turns the command line into PreviewOptions, or into a message that says why not. ParseOptions
 * declares the options to Qt's parser and passes each value given to a small reader that checks
 * its form and range. A reader reports a bad value by throwing Refusal, which ParseOptions catches
 * and turns into its outcome and message. ScaleArgument and ReadScale stand apart from that
 * parser, because the program needs the ratio before its application object exists.
 */
#include "tools/button_preview/preview_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "system/error.h"

namespace button_preview {

namespace {

// A refused argument; the message names the option and what is wrong with it.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Marked noreturn so that a reader such as ReadSize may end in this call without returning a
// value. Both steps, toStdString here and fromStdString in the catch, use UTF-8, so a value
// outside ASCII survives in the message. For --type 15 it reads "--type 15: expected a whole
// number from 1 to 14".
[[noreturn]] void Refuse(const QString& option, const QString& value, const QString& why) {
  throw Refusal(QStringLiteral("--%1 %2: %3").arg(option, value, why).toStdString());
}

// Both bounds are included. Empty text, trailing letters and numbers too large for an int all
// clear ok and are refused like a value out of range. Base 10 is fixed, so 010 is ten and 0x2 is
// refused.
std::int32_t ReadWhole(const QString& option, const QString& text, std::int32_t low,
                       std::int32_t high) {
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  if (!ok || value < low || value > high) {
    Refuse(option, text,
           QStringLiteral("expected a whole number from %1 to %2").arg(low).arg(high));
  }
  return value;
}

// Colours are written as the window system holds them, 0x00BBGGRR, in hexadecimal with 0x or in
// decimal. A leading zero does not make octal: 0100 is one hundred.
platform::ColourValue ReadColour(const QString& option, const QString& text) {
  bool ok = false;
  const bool hex = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
  // Read in 64 bits, so a number too large for a colour is still whole when it is compared with
  // the limit, instead of being cut to fit. For 0xFF the prefix is dropped and "FF" gives 255.
  const qulonglong value = hex ? text.mid(2).toULongLong(&ok, 16) : text.toULongLong(&ok, 10);
  // A sign is refused wherever it stands, also behind the prefix as in 0x+5.
  if (!ok || value > std::numeric_limits<platform::ColourValue>::max() || text.contains(u'-') ||
      text.contains(u'+')) {
    Refuse(option, text, QStringLiteral("expected a colour as 0x00BBGGRR or a decimal number"));
  }
  return static_cast<platform::ColourValue>(value);
}

QSize ReadSize(const QString& text) {
  // Five digits at most keep toInt from overflowing: 99999 still converts and is then refused by
  // the range check. Text of the wrong form and numbers out of range both fall through to the one
  // refusal below.
  static const QRegularExpression kSize(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
  const QRegularExpressionMatch match = kSize.match(text);
  constexpr int kLargest = 4096;
  if (match.hasMatch()) {
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    if (width >= 1 && height >= 1 && width <= kLargest && height <= kLargest) {
      return {width, height};
    }
  }
  Refuse(QStringLiteral("size"), text,
         QStringLiteral("expected WIDTHxHEIGHT in pixels, each from 1 to %1").arg(kLargest));
}

double ReadPoints(const QString& text) {
  bool ok = false;
  const double points = text.toDouble(&ok);
  // The finite check is needed beside the bounds: a NaN compares false with both of them and would
  // pass.
  if (!ok || !std::isfinite(points) || points < 1 || points > 1000) {
    Refuse(QStringLiteral("font-size"), text, QStringLiteral("expected points from 1 to 1000"));
  }
  return points;
}

// Uses the same check as the early reading in main. There a bad ratio is replaced by 1 so that the
// application can start; the refusal the user sees comes from here.
double ReadScaleOption(const QString& text) {
  const std::optional<double> scale = ReadScale(text);
  if (!scale) Refuse(QStringLiteral("scale"), text, QStringLiteral("expected a ratio from 1 to 8"));
  return *scale;
}

// ParseOptions catches Refusal only, so a failed load is translated here; otherwise the platform
// error would leave ParseOptions as an exception.
platform::PictureRef ReadPicture(const QString& option, const QString& path) {
  try {
    return platform::LoadPicture(path);
  } catch (const platform::Error& error) {
    Refuse(option, path, QString::fromStdString(error.description()));
  }
}

// The options that take no value.
struct Flag {
  const char* name;
  const char* help;
};
// This table only makes the names known to the parser and to the help text. A new flag also needs
// its isSet line in ParseOptions to have an effect, and without an entry here the parser rejects
// it as unknown.
constexpr Flag kFlags[] = {
    {"gallery",
     "Every style (rows) in its up, hover, focused, default, down and disabled looks (columns), "
     "and a last row with a picture."},
    {"bold", "FontBold."},
    {"soft", "SoftBevel."},
    {"icon", "Accepted for pictures that are icons; the file's type (.ico, .cur) already decides."},
    {"grey", "UseGreyscale."},
    {"checkbox", "CheckBoxBehaviour."},
    {"value", "Value (a check-box button that is on shows down)."},
    {"no-focus-rect", "ShowFocusRect false."},
    {"disabled", "Enabled false."},
    {"hover", "Shows the look with the pointer over the button."},
    {"focus", "Shows the look with the focus on the button."},
    {"down", "Shows the pressed look."},
    {"default", "The window's default button: the host reports DisplayAsDefault."},
};

// The value name is what makes Qt expect a value after the option; an option built without one is
// a plain flag.
QCommandLineOption Valued(const QString& name, const QString& description, const QString& value) {
  return QCommandLineOption(name, description, value);
}

}  // namespace

// The checks run in a fixed order: syntax, help, stray arguments, --out, then the single values,
// and the first failure ends the reading. Options read before that failure are already stored, so
// after kRefused the caller must not use them.
ParseOutcome ParseOptions(const QStringList& arguments, PreviewOptions& options, QString& message) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Renders a styled button, or a gallery of all its looks, to a PNG file.\n"
      "Colours are 0x00BBGGRR (hexadecimal with 0x, or decimal); 0x8000000F is system colour 15."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Shows this help."));
  parser.addOption(help);
  parser.addOption(Valued("out", "The PNG file to write (required).", "FILE"));
  parser.addOption(Valued("type", "ButtonType, 1 to 14 (default 2).", "N"));
  parser.addOption(Valued("size", "The button's size in pixels (default 81x41).", "WxH"));
  parser.addOption(Valued("scale",
                          "The screen's device pixel ratio, 1 to 8 (default 1): the PNG has N x N "
                          "pixels per button pixel; a fraction draws at the whole ratio below.",
                          "N"));
  parser.addOption(Valued("scheme", "ColorScheme, 1 to 4 (default 1).", "N"));
  parser.addOption(Valued("back", "BackColor.", "C"));
  parser.addOption(Valued("back-over", "BackOver.", "C"));
  parser.addOption(Valued("fore", "ForeColor.", "C"));
  parser.addOption(Valued("fore-over", "ForeOver.", "C"));
  parser.addOption(Valued("mask", "MaskColor.", "C"));
  parser.addOption(Valued("caption", "Caption (default Command1).", "TEXT"));
  parser.addOption(Valued("font", "FontName.", "NAME"));
  parser.addOption(Valued("font-size", "FontSize in points.", "PT"));
  parser.addOption(Valued("effect", "SpecialEffect, 0 to 3.", "N"));
  parser.addOption(Valued("position", "PicturePosition, 0 to 4.", "N"));
  parser.addOption(Valued("picture", "PictureNormal, from an image file.", "FILE"));
  parser.addOption(Valued("picture-over", "PictureOver, from an image file.", "FILE"));
  parser.addOption(Valued("use-mask", "UseMaskColor, 0 or 1 (default 1).", "0|1"));
  for (const Flag& flag : kFlags) parser.addOption(QCommandLineOption(flag.name, flag.help));

  try {
    // parse() reports an error by its result, where process() would print it and end the program
    // itself.
    if (!parser.parse(arguments)) throw Refusal(parser.errorText().toStdString());
    // Asked before the checks below, so --help works without --out.
    if (parser.isSet(help)) {
      message = parser.helpText();
      return ParseOutcome::kHelp;
    }
    // Catches a value with a space left unquoted: --caption Save all leaves "all" over, which is
    // refused by name.
    if (!parser.positionalArguments().isEmpty()) {
      throw Refusal("unexpected argument: " + parser.positionalArguments().first().toStdString());
    }
    // A missing --out and one with an empty value both read as empty here.
    if (parser.value("out").isEmpty()) throw Refusal("--out FILE is required");
    // Runs the reader only for an option that was given, so the others stay nullopt, or keep their
    // default as size and scale do, and Apply leaves the button's own setting alone. Of a repeated
    // option the parser returns the last value: --type 3 --type 5 reads 5.
    const auto given = [&parser](const char* name, const std::function<void(QString)>& read) {
      const QString key = QString::fromLatin1(name);
      if (parser.isSet(key)) read(parser.value(key));
    };
    options.out = parser.value("out");
    options.gallery = parser.isSet("gallery");
    given("size", [&](const QString& v) { options.size = ReadSize(v); });
    given("scale", [&](const QString& v) { options.scale = ReadScaleOption(v); });
    given("type", [&](const QString& v) { options.type = ReadWhole("type", v, 1, 14); });
    given("scheme", [&](const QString& v) { options.scheme = ReadWhole("scheme", v, 1, 4); });
    given("effect", [&](const QString& v) { options.effect = ReadWhole("effect", v, 0, 3); });
    given("position", [&](const QString& v) { options.position = ReadWhole("position", v, 0, 4); });
    given("back", [&](const QString& v) { options.back = ReadColour("back", v); });
    given("back-over", [&](const QString& v) { options.backOver = ReadColour("back-over", v); });
    given("fore", [&](const QString& v) { options.fore = ReadColour("fore", v); });
    given("fore-over", [&](const QString& v) { options.foreOver = ReadColour("fore-over", v); });
    given("mask", [&](const QString& v) { options.mask = ReadColour("mask", v); });
    // Unlike the font name below, an empty caption is accepted and counts as given, so the
    // button's text is cleared.
    given("caption", [&](const QString& v) { options.caption = v; });
    given("font", [&](const QString& v) {
      if (v.trimmed().isEmpty()) Refuse("font", v, "expected a font name");
      options.fontName = v;
    });
    given("font-size", [&](const QString& v) { options.fontSize = ReadPoints(v); });
    given("picture", [&](const QString& v) { options.picture = ReadPicture("picture", v); });
    given("picture-over",
          [&](const QString& v) { options.pictureOver = ReadPicture("picture-over", v); });
    // Three states are kept apart: left out is nullopt, 0 is false and 1 is true. Only the last
    // two reach SetUseMaskColor.
    given("use-mask",
          [&](const QString& v) { options.useMask = ReadWhole("use-mask", v, 0, 1) == 1; });
    // Flags are assigned outright, so one that is absent writes false over whatever the caller's
    // options held.
    options.bold = parser.isSet("bold");
    options.soft = parser.isSet("soft");
    options.grey = parser.isSet("grey");
    options.checkBox = parser.isSet("checkbox");
    options.value = parser.isSet("value");
    options.noFocusRect = parser.isSet("no-focus-rect");
    options.hover = parser.isSet("hover");
    options.focus = parser.isSet("focus");
    options.down = parser.isSet("down");
    options.disabled = parser.isSet("disabled");
    options.isDefault = parser.isSet("default");
  } catch (const Refusal& refusal) {
    message = QString::fromStdString(refusal.what());
    return ParseOutcome::kRefused;
  }
  return ParseOutcome::kRun;
}

// Both ends are accepted, and so is 1.5; 0.5, 9 and empty text give nullopt. Empty text is what
// main passes on when there is no --scale.
std::optional<double> ReadScale(const QString& text) {
  bool ok = false;
  const double scale = text.toDouble(&ok);
  if (!ok || !std::isfinite(scale) || scale < 1 || scale > 8) return std::nullopt;
  return scale;
}

// Searches the raw list for both spellings, "--scale 2" and "--scale=2", starting at 1 to step
// over the program's name.
QString ScaleArgument(const QStringList& arguments) {
  const QLatin1String joined("--scale=");
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // After a bare "--" the parser takes everything as positional, so a later --scale is no
    // option.
    if (argument == QLatin1String("--")) break;
    if (argument == QLatin1String("--scale")) {
      // As the last argument --scale has no value to return; the empty text lets the start go on
      // at ratio 1, and ParseOptions then refuses the line.
      return i + 1 < arguments.size() ? arguments[i + 1] : QString();
    }
    // The equals sign is part of the match, so a longer option name beginning with "scale" is not
    // taken for this one. From "--scale=2.5" the first 8 characters are dropped, leaving "2.5".
    if (argument.startsWith(joined)) return argument.mid(joined.size());
  }
  return {};
}

}  // namespace button_preview
