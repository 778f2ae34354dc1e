/*
 * Turns a drop into one path or a refusal, stopping at the first test that fails: the count, a
 * local link, an existing file.
 */
#include "app/dropped_file.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "split/split_host.h"

namespace app {

bool CarriesLinks(const QMimeData& data) { return data.hasUrls(); }

DroppedFile ReadDroppedFile(const QMimeData& data) {
  const QList<QUrl> links = data.urls();
  // An empty list is refused here too, so constFirst() below has an element.
  if (links.size() != 1) {
    return {std::nullopt,
            QStringLiteral("One file at a time can be split; %1 were dropped").arg(links.size())};
  }
  const QUrl& link = links.constFirst();
  if (!link.isLocalFile()) {
    return {std::nullopt, QStringLiteral("Only a file on this computer can be split, not %1")
                              .arg(link.toDisplayString())};
  }
  const QFileInfo file(link.toLocalFile());
  // A dropped folder is not a file either and gets the same text.
  if (!file.isFile()) {
    return {std::nullopt, QString::fromUtf8(split::RefusalText(split::Refusal::FileNotFound))};
  }
  return {file.absoluteFilePath(), QString()};
}

}  // namespace app
