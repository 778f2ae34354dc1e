#include "desktop/services.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QUrl>
#include <cstdio>
#include <cstdlib>

#include "desktop/open_file_dialog.h"
#include "system/ending_signals.h"
#include "system/install_folder.h"

namespace platform {

namespace {

void ShowMessageBox(QWidget* owner, const QString& text, const QString& title, MessageIcon icon) {
  QMessageBox box(icon == MessageIcon::kError ? QMessageBox::Critical : QMessageBox::Information,
                  title, text, QMessageBox::Ok, owner);
  box.exec();
}

[[noreturn]] void EndProgramNow() {
  // A piece being copied when the user ends the program goes with it, so that only whole pieces
  // stay; the window system takes the windows with the process.
  std::fflush(nullptr);
  EndProcessNow(EXIT_SUCCESS);
}

QString ApplicationDirectory() { return QCoreApplication::applicationDirPath(); }

void OpenInBrowser(const QString& address) { QDesktopServices::openUrl(QUrl(address)); }

}  // namespace

// One lock file per user and executable path.
QString InstanceLockPath(const QString& programPath) {
  // The user's runtime folder when the session has one; the user id in the name keeps users
  // apart in the shared temporary folder otherwise.
  QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::tempPath();
  const QByteArray program = programPath.toUtf8();
  const QString key =
      QString::fromLatin1(QCryptographicHash::hash(program, QCryptographicHash::Sha1).toHex());
  return folder + QStringLiteral("/varnek-filesplit-%1-%2.lock").arg(getuid()).arg(key.left(16));
}

Services RealServices() {
  return Services{
      .messageBox = ShowMessageBox,
      .openFile = ShowOpenFileDialog,
      .endProgram = EndProgramNow,
      .applicationFolder = ApplicationDirectory,
      .runsFromInstallFolder = RunsFromInstallFolder,
      .openAddress = OpenInBrowser,
  };
}

Services& TheServices() {
  static Services services = RealServices();
  return services;
}

QString ThisProgramPath() { return QFile::symLinkTarget(QStringLiteral("/proc/self/exe")); }

bool ClaimSingleInstance() {
  // Held until the process ends; a copy that died without letting go leaves a lock that names a
  // process no longer running, which the next start takes over.
  // Asked before the program has an application object, so a second copy ends without so much
  // as opening the display.
  static QLockFile lock(InstanceLockPath(ThisProgramPath()));
  return lock.isLocked() || lock.tryLock(0);
}

}  // namespace platform
