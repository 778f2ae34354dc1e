/*
 * Gathers the candidate folders and hands them, with a test for writing, to
 * ChooseDestinationParent(), which picks one.
 */
#include "app/destination_parent.h"

#include <QFile>
#include <QFileInfo>

#include "desktop/services.h"
#include "split/destination_choice.h"
#include "system/writable_folder.h"

namespace app {

// A relative path is resolved against the current folder: in /home/a, "b/c.txt" gives the source
// folder /home/a/b.
std::string DestinationParentFor(const QString& sourcePath) {
  const platform::Services& services = platform::TheServices();
  // No folder for an empty path: the run refuses it before it makes anything.
  const QString sourceFolder =
      sourcePath.isEmpty() ? QString() : QFileInfo(sourcePath).absolutePath();
  // CanWriteInFolder goes in uncalled, so the test is left to the choice.
  return split::ChooseDestinationParent(
      split::DestinationPlaces{
          .programFolder = QFile::encodeName(services.applicationFolder()).toStdString(),
          .programIsInstalled = services.runsFromInstallFolder(),
          .sourceFolder = QFile::encodeName(sourceFolder).toStdString(),
          .homeFolder = platform::HomeFolder(),
      },
      platform::CanWriteInFolder);
}

}  // namespace app
