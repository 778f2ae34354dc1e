#pragma once

#include <QString>
#include <optional>

class QMimeData;

namespace app {

// What a drop on the main window brings: the one local file to split, or why it is refused.
struct DroppedFile {
  std::optional<QString> path;  // the file's full path
  QString refusal;              // the message that says why not; empty when there is a file
};

// Whether a drag carries anything the window would look at when dropped: links to files or
// other places. Plain text is no file, and the window takes none.
bool CarriesLinks(const QMimeData& data);

DroppedFile ReadDroppedFile(const QMimeData& data);

}  // namespace app
