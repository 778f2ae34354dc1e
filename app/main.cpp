// Varnek Filesplit: the windowed program.
#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>

#include "app/display_check.h"
#include "app/frm_split.h"
#include "app/product.h"
#include "app/start_arguments.h"
#include "app/window_translation.h"
#include "desktop/font_substitutes.h"
#include "desktop/instance_channel.h"
#include "desktop/services.h"
#include "system/ending_signals.h"

namespace {

constexpr const char* kOutOfMemoryLine = "filesplit: out of memory\n";

// Qt carries no exception out of an event handler, so an allocation failure in one ends the
// program here, with one line, as Exit ends it: the piece being written goes with it.
class Application : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
      std::fputs(kOutOfMemoryLine, stderr);
      platform::EndProcessNow(1);
    }
  }
};

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

// The file named on the command line, as the open dialog gives a choice: its full path. Nothing
// when it names no file, which the program then says.
std::optional<QString> StartingFile(const std::optional<QString>& named) {
  if (!named) return std::nullopt;
  const QFileInfo file(*named);
  if (!file.isFile()) {
    Print(stderr, QStringLiteral("filesplit: %1: there is no such file\n").arg(*named));
    return std::nullopt;
  }
  return file.absoluteFilePath();
}

// What a second start hands to the copy that runs, whose folder may be another: full paths.
platform::InstanceRequest HandedOver(const app::StartArguments& start) {
  using Kind = platform::InstanceRequest::Kind;
  if (start.join) return {Kind::Join, QFileInfo(*start.join).absoluteFilePath()};
  if (const auto file = StartingFile(start.file)) return {Kind::Choose, *file};
  return {};
}

void Take(app::frmSplit& window, const platform::InstanceRequest& request) {
  using Kind = platform::InstanceRequest::Kind;
  if (request.kind == Kind::Join) {
    window.Join(request.path);
  } else {
    window.AskedAgain(request.kind == Kind::Choose ? std::optional(request.path) : std::nullopt);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The help and the version need no display. Qt's own options are not known yet here; they are
  // taken off before the arguments are read again below.
  QStringList raw;
  for (int i = 1; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
  if (const app::StartArguments asked = app::ReadStartArguments(raw); asked.help || asked.version) {
    Print(stdout, asked.help ? app::StartUsage() : app::StartVersion());
    return 0;
  }
  // Without a display Qt would abort with advice to reinstall; say what is missing instead, and
  // where the same job can be done.
  if (!app::HasDisplayToOpen()) {
    std::fputs(app::kNoDisplayLine, stderr);
    return 1;
  }
  // A second copy ends here, silently, before it has a window or even a display. It hands the
  // file it was started with to the copy that runs, which chooses it and comes to the front.
  const QString socket = platform::InstanceSocketPath(platform::ThisProgramPath());
  if (!platform::ClaimSingleInstance()) {
    platform::TellRunningInstance(socket, HandedOver(app::ReadStartArguments(raw)));
    return 0;
  }
  // Told to end (a log-out, kill, Ctrl+C in the terminal), it ends as Exit does: the piece being
  // written goes with it.
  platform::InstallEndingSignalHandlers();
  try {
    Application application(argc, argv);
    const app::StartArguments start = app::ReadStartArguments(application.arguments().mid(1));
    if (!start.refusal.isEmpty()) {
      Print(stderr, QStringLiteral("filesplit: %1\n").arg(start.refusal) + app::StartUsage());
      return 2;
    }
    // The Wayland app id; X11's WM_CLASS is the program's name, which the entry's StartupWMClass
    // gives.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(app::product::kDesktopId));
    platform::InstallFontSubstitutes();
    app::UseTheUsersLanguage();
    // The windows decide together when the program ends.
    application.setQuitOnLastWindowClosed(false);
    app::frmSplit window;
    if (start.join) {
      // The join's log is the program's only window, as a file manager's double-click asks.
      const QString path = QFileInfo(*start.join).absoluteFilePath();
      QTimer::singleShot(0, &window, [&window, path] { window.Join(path); });
    } else {
      window.Show();
      if (const auto file = StartingFile(start.file)) window.ChooseFile(*file);
    }
    platform::InstanceChannel channel(socket);
    // Taken from the event loop, so that a join runs outside the socket's own handler.
    QObject::connect(
        &channel, &platform::InstanceChannel::Asked, &window,
        [&window](const platform::InstanceRequest& request) { Take(window, request); },
        Qt::QueuedConnection);
    return application.exec();
  } catch (const std::bad_alloc&) {
    std::fputs(kOutOfMemoryLine, stderr);
    return 1;
  }
}
