#pragma once

#include <QString>
#include <optional>

#include "desktop/services.h"

class QWidget;

namespace platform {

// The modal file-open dialog: the chosen file's full path, or nothing when cancelled. It opens in
// the folder of the file chosen last in this run, and offers one entry, shown by its name alone,
// that lists every file.
std::optional<QString> ShowOpenFileDialog(QWidget* owner, const OpenFileRequest& request);

// A file chosen otherwise (named on the command line): the dialog opens next in its folder.
void RememberChosenFile(const QString& path);

}  // namespace platform
