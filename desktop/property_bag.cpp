/*
 * Keeps a control's settings as an ordered list of key and variant pairs and converts them when
 * they are read. The typed writers go through Set and Remove, and the typed readers start from
 * Find. An absent key gives the caller's default, or null for a picture; a stored type that cannot
 * serve throws the error Unfit builds. Reads leave the stored value as it was, so one entry can be
 * read as several types.
 */
#include "desktop/property_bag.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "desktop/number_text.h"
#include "system/error.h"

namespace platform {

namespace {

bool SameKey(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A stored value as an error message shows it.
std::string Describe(const PropertyBag::Value& value) {
  struct Describer {
    std::string operator()(double number) const {
      // Fifteen digits, as in ReadString, so the message shows a number the way that read would.
      return QString::number(number, 'g', 15).toStdString();
    }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(const QString& text) const { return '"' + text.toStdString() + '"'; }
    std::string operator()(const FontRef&) const { return "a font"; }
    std::string operator()(const PictureRef&) const { return "a picture"; }
  };
  return std::visit(Describer{}, value);
}

std::string Where(const QString& origin, QStringView key) {
  // Origin "main.json" and key "Left" give "main.json: key 'Left'"; with no origin it is just "key
  // 'Left'".
  std::string where = "key '" + key.toString().toStdString() + "'";
  return origin.isEmpty() ? where : origin.toStdString() + ": " + where;
}

// The error for a stored value that is not of the type asked for.
Error Unfit(int number, const PropertyBag& bag, QStringView key, const PropertyBag::Value& value,
            const std::string& wanted) {
  return ClassicError(number,
                      Where(bag.origin(), key) + " holds " + Describe(value) + ", " + wanted);
}

// Tells only two sizes apart, so it is right only while ReadWhole serves 16-bit and 32-bit types.
template <typename T>
constexpr const char* kWholeTypeName = sizeof(T) == 2 ? "16-bit" : "32-bit";

template <typename T>
T ReadWhole(const PropertyBag& bag, QStringView key, T defaultValue) {
  const PropertyBag::Value* value = bag.Find(key);
  if (value == nullptr) return defaultValue;
  if (const bool* flag = std::get_if<bool>(value)) return *flag ? T{-1} : T{0};

  double number = 0;
  if (const double* stored = std::get_if<double>(value)) {
    // Rounded before the range check: 2.5 gives 2, 3.5 gives 4, and 32767.5 becomes 32768, which
    // overflows 16 bits.
    number = RoundHalfToEven(*stored);
  } else if (const QString* text = std::get_if<QString>(value)) {
    const std::optional<NumberText> parsed = ParseNumberText(*text);
    if (!parsed) throw Unfit(errors::kTypeMismatch, bag, key, *value, "not a whole number");
    // Up to four hexadecimal digits spell a 16-bit pattern, so "&HFFFF" is -1 there.
    if (sizeof(T) == 2 && parsed->hexDigits > 0 && parsed->hexDigits <= 4) {
      // "&H8000" is 32768, which the range check below would refuse; as a 16-bit pattern it is
      // -32768. Five digits, as in "&H10000", go on to that check and overflow.
      return static_cast<T>(static_cast<std::uint16_t>(parsed->value));
    }
    number = RoundHalfToEven(parsed->value);
  } else {
    throw Unfit(errors::kTypeMismatch, bag, key, *value, "not a whole number");
  }
  // This must come before the cast, which is undefined for NaN, infinities and values outside T.
  if (!std::isfinite(number) || number < std::numeric_limits<T>::min() ||
      number > std::numeric_limits<T>::max()) {
    throw Unfit(errors::kOverflow, bag, key, *value,
                std::string("out of the range of a ") + kWholeTypeName<T> + " whole number");
  }
  return static_cast<T>(number);
}

}  // namespace

PropertyBag::PropertyBag(QString origin) : origin_(std::move(origin)) {}

std::int32_t PropertyBag::ReadInt32(QStringView key, std::int32_t defaultValue) const {
  return ReadWhole(*this, key, defaultValue);
}

std::int16_t PropertyBag::ReadInt16(QStringView key, std::int16_t defaultValue) const {
  return ReadWhole(*this, key, defaultValue);
}

Flag PropertyBag::ReadFlag(QStringView key, bool defaultValue) const {
  const Value* value = Find(key);
  if (value == nullptr) return ToFlag(defaultValue);
  if (const bool* flag = std::get_if<bool>(value)) return ToFlag(*flag);
  // No rounding here: a stored 0.4 is true, though ReadInt32 gives 0 for it.
  if (const double* number = std::get_if<double>(value)) return ToFlag(*number != 0);
  if (const QString* text = std::get_if<QString>(value)) {
    const QStringView trimmed = QStringView(*text).trimmed();
    if (SameKey(trimmed, u"True")) return kTrue;
    if (SameKey(trimmed, u"False")) return kFalse;
    // Numbers held as text follow the same rule, so "0" is false and "-1" is true; other words
    // fall through to the error.
    if (const std::optional<NumberText> parsed = ParseNumberText(trimmed)) {
      return ToFlag(parsed->value != 0);
    }
  }
  throw Unfit(errors::kTypeMismatch, *this, key, *value, "not True or False");
}

QString PropertyBag::ReadString(QStringView key, const QString& defaultValue) const {
  const Value* value = Find(key);
  if (value == nullptr) return defaultValue;
  if (const QString* text = std::get_if<QString>(value)) return *text;
  // Fifteen digits hide binary noise: the sum of 0.1 and 0.2 reads as "0.3".
  if (const double* number = std::get_if<double>(value)) return QString::number(*number, 'g', 15);
  if (const bool* flag = std::get_if<bool>(value)) {
    return *flag ? QStringLiteral("True") : QStringLiteral("False");
  }
  throw Unfit(errors::kTypeMismatch, *this, key, *value, "not text");
}

FontRef PropertyBag::ReadFont(QStringView key, FontRef defaultValue) const {
  const Value* value = Find(key);
  if (value == nullptr) return defaultValue;
  if (const FontRef* font = std::get_if<FontRef>(value)) return *font;
  throw Unfit(errors::kTypeMismatch, *this, key, *value, "not a font");
}

PictureRef PropertyBag::ReadPicture(QStringView key) const {
  const Value* value = Find(key);
  if (value == nullptr) return nullptr;
  if (const PictureRef* picture = std::get_if<PictureRef>(value)) return *picture;
  if (const QString* path = std::get_if<QString>(value)) {
    // An empty path means no picture, where LoadPicture would throw.
    if (path->isEmpty()) return nullptr;
    try {
      // The bag keeps the path and not the picture, so each read loads the file again and returns
      // a new object.
      return LoadPicture(*path);
    } catch (const Error& error) {
      // Say which setting named the file, so a wrong path in the design data is easy to find.
      throw Error(error.number(), error.description() + ", for " + Where(origin_, key),
                  error.source());
    }
  }
  throw Unfit(errors::kTypeMismatch, *this, key, *value, "not a picture");
}

void PropertyBag::WriteInt32(QStringView key, std::int32_t value) {
  // A double holds every 32-bit whole number exactly, so ReadInt32 gives back what was written.
  Set(key, static_cast<double>(value));
}

void PropertyBag::WriteInt16(QStringView key, std::int16_t value) {
  Set(key, static_cast<double>(value));
}

void PropertyBag::WriteFlag(QStringView key, Flag value) { Set(key, IsSet(value)); }

void PropertyBag::WriteString(QStringView key, const QString& value) { Set(key, value); }

void PropertyBag::WriteFont(QStringView key, FontRef value) {
  // A null font is removed, not stored, so the next ReadFont gives its caller's default.
  if (value) {
    Set(key, std::move(value));
  } else {
    Remove(key);
  }
}

void PropertyBag::WritePicture(QStringView key, PictureRef value) {
  if (value) {
    Set(key, std::move(value));
  } else {
    Remove(key);
  }
}

void PropertyBag::Set(QStringView key, Value value) {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [key](const auto& entry) { return SameKey(key, entry.first); });
  if (found != entries_.end()) {
    found->second = std::move(value);  // the first spelling and place stay
  } else {
    // A key that was removed and is set again lands here, so it takes its new spelling and moves
    // to the end of Keys.
    entries_.emplace_back(key.toString(), std::move(value));
  }
}

void PropertyBag::Remove(QStringView key) {
  std::erase_if(entries_, [key](const auto& entry) { return SameKey(key, entry.first); });
}

// The pointer leads into the vector, so a Set that adds a key, or a Remove, may leave it dangling;
// use it before changing the bag.
const PropertyBag::Value* PropertyBag::Find(QStringView key) const {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [key](const auto& entry) { return SameKey(key, entry.first); });
  return found == entries_.end() ? nullptr : &found->second;
}

// These are copies, so a caller may set or remove keys while walking the list.
std::vector<QString> PropertyBag::Keys() const {
  std::vector<QString> keys;
  keys.reserve(entries_.size());
  for (const auto& entry : entries_) keys.push_back(entry.first);
  return keys;
}

}  // namespace platform
