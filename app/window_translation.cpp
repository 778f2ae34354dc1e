#include "app/window_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include "desktop/font_substitutes.h"

namespace app {

namespace {

// Built from translations/filesplit_en.ts into the program's resources.
constexpr char kEnglishTranslation[] = ":/translations/filesplit_en.qm";

QPointer<QTranslator>& InstalledTranslation() {
  static QPointer<QTranslator> translation;
  return translation;
}

QPointer<QTranslator>& InstalledQtTranslation() {
  static QPointer<QTranslator> translation;
  return translation;
}

// Qt's own texts (the file dialog, the message boxes' buttons) in Chinese too, from Debian's
// qt6-translations-l10n; without it they stay in Qt's English.
void UseQtsChinese() {
  auto* translation = new QTranslator(QCoreApplication::instance());
  if (!translation->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translation;
    return;
  }
  QCoreApplication::installTranslator(translation);
  InstalledQtTranslation() = translation;
}

}  // namespace

WindowLanguage UseTheUsersLanguage() {
  QPointer<QTranslator>& installed = InstalledTranslation();
  delete installed.data();  // a translator removes itself from the application as it goes
  delete InstalledQtTranslation().data();
  const WindowLanguage language = ChooseWindowLanguage(LocaleVariables::FromEnvironment());
  platform::UseLatinFaceForSong(language == WindowLanguage::kEnglish);
  if (language == WindowLanguage::kDesign) {
    UseQtsChinese();
    return language;
  }
  auto* translation = new QTranslator(QCoreApplication::instance());
  if (!translation->load(QString::fromLatin1(kEnglishTranslation))) {
    // Only a broken build lacks it; the design's texts are still whole.
    delete translation;
    platform::UseLatinFaceForSong(false);
    return WindowLanguage::kDesign;
  }
  QCoreApplication::installTranslator(translation);
  installed = translation;
  return language;
}

}  // namespace app
