#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

#include "desktop/font.h"
#include "desktop/picture.h"
#include "desktop/values.h"

namespace platform {

// The saved settings of one control instance, keyed by name without regard to case. Each read
// names the default it returns when the key is absent and converts the stored value to the type
// asked for; a value that cannot be converted fails with "Type mismatch" (or "Overflow" for a
// number out of range), naming the key and where the bag came from.
class PropertyBag {
 public:
  // Numbers are kept as read from the design data; colours may be held as "0x00BBGGRR" text.
  using Value = std::variant<double, bool, QString, FontRef, PictureRef>;

  // `origin` names where the settings came from ("frmSplit.json, control 'cBrowse'") for errors.
  explicit PropertyBag(QString origin = {});

  const QString& origin() const { return origin_; }

  // Whole numbers: a number (rounded to the nearest, halves to even), true (-1) or false (0), or
  // text holding a decimal number or a hexadecimal one written "0x..." or "&H..." (up to eight
  // digits, read as the 32-bit pattern they spell).
  std::int32_t ReadInt32(QStringView key, std::int32_t defaultValue) const;
  std::int16_t ReadInt16(QStringView key, std::int16_t defaultValue) const;
  // A number (non-zero is true), true or false, or the text "True" or "False" in any case.
  Flag ReadFlag(QStringView key, bool defaultValue) const;
  // Text as it stands; numbers and booleans as their text.
  QString ReadString(QStringView key, const QString& defaultValue) const;
  // The font object itself, so the reader shares it.
  FontRef ReadFont(QStringView key, FontRef defaultValue) const;
  // The picture object, or one loaded from the file or resource a text value names; none when the
  // key is absent or the text is empty.
  PictureRef ReadPicture(QStringView key) const;

  void WriteInt32(QStringView key, std::int32_t value);
  void WriteInt16(QStringView key, std::int16_t value);
  void WriteFlag(QStringView key, Flag value);
  void WriteString(QStringView key, const QString& value);
  void WriteFont(QStringView key, FontRef value);
  // A picture that is not set leaves no entry.
  void WritePicture(QStringView key, PictureRef value);

  // Stores a value as it is, replacing any under the same key (in any case).
  void Set(QStringView key, Value value);
  void Remove(QStringView key);
  bool Contains(QStringView key) const { return Find(key) != nullptr; }
  const Value* Find(QStringView key) const;
  // Keys in the order they were first written, spelt as written.
  std::vector<QString> Keys() const;

 private:
  QString origin_;
  std::vector<std::pair<QString, Value>> entries_;
};

}  // namespace platform
