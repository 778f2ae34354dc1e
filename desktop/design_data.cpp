/*
 * Reads a form's JSON design data into a FormDesign and turns raw settings into typed values.
 * LoadFormDesign hands the file's bytes to ParseFormDesign, which reads the form first and then
 * the controls in list order, checking each one against the names already met. Settings and bags
 * are kept as raw JSON at that point; BagOf converts one control's bag when asked, so a bad value
 * in a bag shows up only then. Wrong content ends in Malformed, which throws, so a caller gets a
 * whole result or an exception.
 */
#include "desktop/design_data.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <limits>
#include <string>

#include "system/error.h"

namespace platform {

// Never returns, and callers rely on that by using a value right after the check that guards it.
// The two texts are joined as they stand, so either `where` ends with its separator or `problem`
// begins with a space.
void Malformed(const QString& where, const QString& problem) {
  throw ClassicError(errors::kInvalidFileFormat, (where + problem).toStdString());
}

namespace {

// In points. The message in FontSetting spells this number out, so the two must change together.
constexpr double kLargestFontSize = 2048;

QString Quoted(const QString& name) { return QLatin1Char('\'') + name + QLatin1Char('\''); }

// A number with no fraction that an int holds; JSON numbers are doubles.
std::optional<int> WholeNumber(const QJsonValue& value) {
  if (!value.isDouble()) return std::nullopt;
  const double number = value.toDouble();
  // The range is tested before the cast, because converting a double that int cannot hold is
  // undefined. 3.0 gives 3, while 3.5 and 2147483648 give nothing.
  if (!std::isfinite(number) || std::trunc(number) != number ||
      number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(number);
}

QJsonObject OptionalObject(const QJsonObject& owner, const QString& key, const QString& where) {
  const QJsonValue value = owner.value(key);
  // Only a missing key counts as left out; an explicit null is refused like any other value that
  // is not an object.
  if (value.isUndefined()) return {};
  if (!value.isObject()) Malformed(where, Quoted(key) + QStringLiteral(" must be an object"));
  return value.toObject();
}

QString RequiredText(const QJsonObject& owner, const QString& key, const QString& where) {
  const QJsonValue value = owner.value(key);
  if (!value.isString() || value.toString().isEmpty()) {
    Malformed(where, Quoted(key) + QStringLiteral(" must be non-empty text"));
  }
  return value.toString();
}

enum class Sign { kAny, kNotNegative };

// A missing key fails the same way as a wrong type, since WholeNumber gives nothing for either.
int RequiredWhole(const QJsonObject& owner, const QString& key, const QString& where, Sign sign) {
  const std::optional<int> number = WholeNumber(owner.value(key));
  if (sign == Sign::kAny && !number) {
    Malformed(where, Quoted(key) + QStringLiteral(" must be a whole number"));
  }
  if (sign == Sign::kNotNegative && (!number || *number < 0)) {
    Malformed(where, Quoted(key) + QStringLiteral(" must be a whole number, not negative"));
  }
  // An empty `number` has thrown under either sign by now.
  return *number;
}

// The form's name and those of the controls read so far, case-folded: a control's container must
// be one of them, and no name may come twice.
using NameSet = QSet<QString>;

// `names` is both read and extended, so controls must be read in the order of the list.
ControlDesign ReadControl(const QJsonValue& entry, qsizetype index, const QString& file,
                          NameSet& names) {
  // The name is not known yet, so messages point to the control by its index, counted from 0,
  // until the name has been read.
  QString where = file + QStringLiteral(", control at index %1: ").arg(index);
  if (!entry.isObject()) Malformed(where, QStringLiteral("must be an object"));
  const QJsonObject object = entry.toObject();

  ControlDesign control;
  control.name = RequiredText(object, QStringLiteral("name"), where);
  where = file + QStringLiteral(", control ") + Quoted(control.name) + QStringLiteral(": ");
  // Folding makes "Button1" and "BUTTON1" the same name.
  const QString folded = control.name.toCaseFolded();
  if (names.contains(folded)) {
    Malformed(where, QStringLiteral("the name is already used by the form or another control"));
  }
  control.kind = RequiredText(object, QStringLiteral("kind"), where);
  const QJsonValue container = object.value(QStringLiteral("container"));
  if (!container.isString() || !names.contains(container.toString().toCaseFolded())) {
    Malformed(where,
              QStringLiteral("'container' must name the form or a control listed before this one"));
  }
  // Kept as spelled in the file, which may differ in case from the container's own name, so look
  // it up without regard to case, as Find does.
  control.container = container.toString();
  control.left = RequiredWhole(object, QStringLiteral("left"), where, Sign::kAny);
  control.top = RequiredWhole(object, QStringLiteral("top"), where, Sign::kAny);
  control.width = RequiredWhole(object, QStringLiteral("width"), where, Sign::kNotNegative);
  control.height = RequiredWhole(object, QStringLiteral("height"), where, Sign::kNotNegative);
  if (object.contains(QStringLiteral("tabIndex"))) {
    control.tabIndex = RequiredWhole(object, QStringLiteral("tabIndex"), where, Sign::kNotNegative);
  }
  control.settings = OptionalObject(object, QStringLiteral("settings"), where);
  control.bag = OptionalObject(object, QStringLiteral("bag"), where);
  // Added only after the container check, so a control that names itself as its container is
  // refused.
  names.insert(folded);
  return control;
}

QString BaseName(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

// Gives null when no control matches; the form's own name is not searched. The pointer leads into
// `controls` and holds only while that list is unchanged.
const ControlDesign* FormDesign::Find(const QString& controlName) const {
  for (const ControlDesign& control : controls) {
    if (control.name.compare(controlName, Qt::CaseInsensitive) == 0) return &control;
  }
  return nullptr;
}

FormDesign ParseFormDesign(const QByteArray& json, const QString& file) {
  // Messages carry just the file name, while form.file keeps the path as given.
  const QString name = BaseName(file);
  const QString top = name + QStringLiteral(": ");
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
  if (parseError.error != QJsonParseError::NoError) {
    Malformed(top, QStringLiteral("not JSON: %1 at offset %2")
                       .arg(parseError.errorString())
                       .arg(parseError.offset));
  }
  if (!document.isObject()) Malformed(top, QStringLiteral("the top level must be an object"));
  const QJsonObject root = document.object();

  FormDesign form;
  form.file = file;
  const QJsonValue formValue = root.value(QStringLiteral("form"));
  if (!formValue.isObject()) Malformed(top, QStringLiteral("'form' must be an object"));
  const QString formWhere = name + QStringLiteral(", form: ");
  form.name = RequiredText(formValue.toObject(), QStringLiteral("name"), formWhere);
  form.settings = OptionalObject(formValue.toObject(), QStringLiteral("settings"), formWhere);

  const QJsonValue controls = root.value(QStringLiteral("controls"));
  if (!controls.isArray()) Malformed(top, QStringLiteral("'controls' must be a list"));
  const QJsonArray entries = controls.toArray();
  // The form's name goes in first, so the first control has a container to name and no control can
  // take the form's name.
  NameSet names{form.name.toCaseFolded()};
  form.controls.reserve(static_cast<std::size_t>(entries.size()));
  for (qsizetype index = 0; index < entries.size(); ++index) {
    form.controls.push_back(ReadControl(entries.at(index), index, name, names));
  }
  return form;
}

FormDesign LoadFormDesign(const QString& path) {
  QFile file(path);
  // Tested before opening, so that a missing file gets its own error instead of the general access
  // error.
  if (!file.exists()) {
    throw ClassicError(errors::kFileNotFound,
                       "reading the design data '" + path.toStdString() + "'");
  }
  if (!file.open(QIODevice::ReadOnly)) {
    throw ClassicError(file.error() == QFileDevice::PermissionsError ? errors::kPermissionDenied
                                                                     : errors::kPathFileAccessError,
                       "reading the design data '" + path.toStdString() +
                           "': " + file.errorString().toStdString());
  }
  return ParseFormDesign(file.readAll(), path);
}

PropertyBag BagOf(const FormDesign& form, const ControlDesign& control) {
  PropertyBag bag(BaseName(form.file) + QStringLiteral(", control ") + Quoted(control.name));
  for (auto it = control.bag.begin(); it != control.bag.end(); ++it) {
    const QJsonValue value = it.value();
    const QString where = bag.origin() + QStringLiteral(": key ") + Quoted(it.key());
    switch (value.type()) {
      case QJsonValue::Double: bag.Set(it.key(), value.toDouble()); break;
      case QJsonValue::Bool: bag.Set(it.key(), value.toBool()); break;
      case QJsonValue::String: bag.Set(it.key(), value.toString()); break;
      // An object in a bag is always read as a font.
      case QJsonValue::Object: bag.Set(it.key(), FontSetting(value, where)); break;
      // The key stays out of the bag.
      case QJsonValue::Null: break;  // a setting left at nothing, a picture not set
      default: Malformed(where, QStringLiteral(" holds a list, which no setting takes"));
    }
  }
  return bag;
}

ColourValue ColourSetting(const QJsonValue& value, const QString& where) {
  // Anchored, so the whole text must match: "0xFF" is refused for having too few digits.
  static const QRegularExpression kColourText(
      QRegularExpression::anchoredPattern(QStringLiteral("0x[0-9A-Fa-f]{8}")));
  const QString text = value.toString();
  if (!value.isString() || !kColourText.match(text).hasMatch()) {
    Malformed(where, QStringLiteral(" must be a colour written \"0x\" and 8 hex digits"));
  }
  // Eight hex digits always fit 32 bits, so the conversion needs no check. "0x000000FF" gives 255,
  // which is red, and "0x8000000F" gives system colour 15, the button face.
  return text.mid(2).toUInt(nullptr, 16);
}

// Name and size are required; the style flags and the charset keep the defaults of Font when left
// out. Each call makes a new Font.
FontRef FontSetting(const QJsonValue& value, const QString& where) {
  if (!value.isObject()) Malformed(where, QStringLiteral(" must be a font object"));
  const QJsonObject object = value.toObject();
  const QString inside = where + QStringLiteral(": ");
  auto font = std::make_shared<Font>();
  font->name = RequiredText(object, QStringLiteral("name"), inside);
  const QJsonValue size = object.value(QStringLiteral("size"));
  if (!size.isDouble() || !(size.toDouble() > 0) || size.toDouble() > kLargestFontSize) {
    Malformed(inside, QStringLiteral("'size' must be a number of points above 0, at most 2048"));
  }
  font->size = size.toDouble();
  // Pairs each JSON key with the Font member it sets, so another flag needs only another pair.
  for (auto [key, attribute] : {std::pair{"bold", &Font::bold}, std::pair{"italic", &Font::italic},
                                std::pair{"underline", &Font::underline}}) {
    const QJsonValue flag = object.value(QLatin1String(key));
    if (flag.isUndefined()) continue;
    if (!flag.isBool()) Malformed(inside, Quoted(QLatin1String(key)) + " must be true or false");
    (*font).*attribute = flag.toBool();
  }
  const QJsonValue charset = object.value(QStringLiteral("charset"));
  if (!charset.isUndefined()) {
    const std::optional<int> number = WholeNumber(charset);
    if (!number || *number < 0 || *number > 255) {
      Malformed(inside, QStringLiteral("'charset' must be a whole number from 0 to 255"));
    }
    font->charset = *number;
  }
  return font;
}

}  // namespace platform
