/*
 * Translates a form's text through Qt, which answers the text itself when untranslated.
 */
#include "platform/form_texts.h"

#include <QCoreApplication>

namespace platform {

QString FormText(const QString& form, const QString& text) {
  return QCoreApplication::translate(form.toUtf8().constData(), text.toUtf8().constData());
}

}  // namespace platform
