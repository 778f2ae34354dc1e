#pragma once

#include <QFont>
#include <QString>
#include <memory>

namespace platform {

// A font object as the windows and controls share it: changing an attribute of it changes it for
// every holder, and what is saved is whatever it holds at that moment.
class Font {
 public:
  // The character sets the design data names; 134 is the simplified Chinese one.
  static constexpr int kAnsiCharset = 0;
  static constexpr int kDefaultCharset = 1;
  static constexpr int kGb2312Charset = 134;

  QString name = QStringLiteral("MS Sans Serif");
  double size = 8.25;  // in points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int charset = kDefaultCharset;

  friend bool operator==(const Font&, const Font&) = default;

  // The face to draw with, sized at 96 dots per inch: p points are p × 96 / 72 pixels.
  QFont ToQFont() const;
  // A new font object with the attributes of a Qt font (its point size read at 96 dots per inch).
  static std::shared_ptr<Font> FromQFont(const QFont& font);
};

using FontRef = std::shared_ptr<Font>;

}  // namespace platform
