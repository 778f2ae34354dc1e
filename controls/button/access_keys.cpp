#include "controls/button/access_keys.h"

#include "controls/button/styled_button.h"

namespace controls {

QString AccessKeyOf(const QString& caption) {
  // Positions are 0-based here.
  if (caption.size() <= 1) return {};
  const qsizetype p = caption.indexOf(u'&');
  if (p < 0 || p == caption.size() - 1) return {};
  if (caption[p + 1] != u'&') return caption.mid(p + 1, 1).toLower();
  const qsizetype q = caption.indexOf(u'&', p + 2);
  if (q < 0) return {};
  if (q + 1 < caption.size() && caption[q + 1] == u'&') return {};
  return caption.mid(q + 1, 1).toLower();  // empty when the "&" is the last character
}

QString ShownCaption(const QString& caption) {
  QString shown;
  shown.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // A lone "&" at the end marks nothing and shows nothing.
    if (caption[i] == u'&' && ++i == caption.size()) break;
    shown += caption[i];
  }
  return shown.simplified();
}

void StyledButton::SetAccessKeys() { SetHostAccessKeys(AccessKeyOf(Saved().Caption)); }

}  // namespace controls
