#include "desktop/form_texts.h"

#include <QCoreApplication>

namespace platform {

QString FormText(const QString& form, const QString& text) {
  // Qt looks translations up by UTF-8 text, which cuts a text at a NUL and replaces a lone
  // surrogate; an untranslated text is handed back as the design wrote it, not as it came back.
  const QByteArray source = text.toUtf8();
  if (source.contains('\0')) return text;
  const QString translated =
      QCoreApplication::translate(form.toUtf8().constData(), source.constData());
  return translated == QString::fromUtf8(source) ? text : translated;
}

}  // namespace platform
