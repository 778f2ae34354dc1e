// The faces that stand in for the Windows fonts. The windows were designed with 宋体 and the
// classic sans serif faces; Debian has none of them, and without a substitute Qt would pick any
// face it likes, with other widths and heights.
#include "platform/font_substitutes.h"

#include <QFont>
#include <QStringList>

namespace platform {

void InstallFontSubstitutes() {
  // The Song face of fonts-arphic-uming, in its simplified Chinese form.
  const QStringList song{QStringLiteral("AR PL UMing CN")};
  QFont::insertSubstitutions(QStringLiteral("宋体"), song);
  QFont::insertSubstitutions(QStringLiteral("SimSun"), song);

  // Liberation Serif keeps the widths of Times New Roman. The bitmap MS Sans Serif and Tahoma
  // have no metric twin on Debian; Liberation Sans is the nearest sans serif of a similar size.
  QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                             {QStringLiteral("Liberation Serif")});
  const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
  for (const char* name : {"MS Sans Serif", "Microsoft Sans Serif", "Tahoma"}) {
    QFont::insertSubstitutions(QString::fromLatin1(name), sans);
  }
}

}  // namespace platform
