// The faces that stand in for the Windows fonts. The windows were designed with 宋体 and the
// classic sans serif faces; Debian has none of them, and without a substitute Qt would pick any
// face it likes, with other widths and heights.
#include "desktop/font_substitutes.h"

#include <QFont>
#include <QStringList>

namespace platform {

namespace {

const QStringList& Sans() {
  static const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
  return sans;
}

}  // namespace

void UseLatinFaceForSong(bool latin) {
  // The Song face of fonts-arphic-uming, in its simplified Chinese form.
  QStringList song{QStringLiteral("AR PL UMing CN")};
  if (latin) song = Sans() + song;
  for (const QString& name : {QStringLiteral("宋体"), QStringLiteral("SimSun")}) {
    QFont::removeSubstitutions(name);
    QFont::insertSubstitutions(name, song);
  }
}

void InstallFontSubstitutes() {
  UseLatinFaceForSong(false);

  // Liberation Serif keeps the widths of Times New Roman. The bitmap MS Sans Serif and Tahoma
  // have no metric twin on Debian; Liberation Sans is the nearest sans serif of a similar size.
  QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                             {QStringLiteral("Liberation Serif")});
  for (const char* name : {"MS Sans Serif", "Microsoft Sans Serif", "Tahoma"}) {
    QFont::insertSubstitutions(QString::fromLatin1(name), Sans());
  }
}

}  // namespace platform
