#pragma once

// The services of the window system that a window asks for and that a test must be able to stand
// in for: modal dialogs, ending the program, where the program lives, opening an address. Each
// is a replaceable function; the program runs with the real ones.

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace platform {

enum class MessageIcon { kError, kInformation };

// What a file-open dialog offers.
struct OpenFileRequest {
  QString title;
  QString filterName;  // one entry that shows every file
  bool fileMustExist = true;
};

struct Services {
  // A modal message box with an OK button.
  std::function<void(QWidget* owner, const QString& text, const QString& title, MessageIcon icon)>
      messageBox;
  // A modal file-open dialog: the chosen file's full path, or nothing when cancelled. A failure
  // of the dialog itself raises platform::Error.
  std::function<std::optional<QString>(QWidget* owner, const OpenFileRequest& request)> openFile;
  // Ends the program at once: every window closes and the process ends without returning to the
  // caller, so nothing after this call runs.
  std::function<void()> endProgram;
  // The folder of the program's executable, without a trailing separator.
  std::function<QString()> applicationFolder;
  // Whether that folder is the one the program was installed into.
  std::function<bool()> runsFromInstallFolder;
  // Opens an address in the desktop's browser; a failure is not reported.
  std::function<void(const QString& address)> openAddress;
};

// The services in use: the real ones unless a test replaced them.
Services& TheServices();
// The real services.
Services RealServices();

// Whether this is the only running copy of the program for this user: the first copy keeps the
// claim until it ends. Copies are the same executable path. Needs no application object.
bool ClaimSingleInstance();
// The lock file by which copies of the program at that path see each other.
QString InstanceLockPath(const QString& programPath);
// This program's executable as the kernel knows it, links resolved; needs no application object.
QString ThisProgramPath();

}  // namespace platform
