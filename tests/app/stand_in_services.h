#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "desktop/services.h"
#include "system/error.h"

namespace app::testing {

struct ShownMessage {
  QWidget* owner;
  QString text;
  QString title;
  platform::MessageIcon icon;
};

// Stands in for the modal dialogs, the browser and ending the program, and puts the program's
// folder in the one given, for as long as it lives.
class StandInServices {
 public:
  explicit StandInServices(const std::string& applicationFolder = {})
      : saved_(platform::TheServices()) {
    platform::Services& services = platform::TheServices();
    services.messageBox = [this](QWidget* owner, const QString& text, const QString& title,
                                 platform::MessageIcon icon) {
      messages.push_back({owner, text, title, icon});
    };
    services.openFile = [this](QWidget*, const platform::OpenFileRequest& request) {
      fileRequests.push_back(request);
      if (fileChoices.empty()) return std::optional<QString>();
      auto choice = fileChoices.front();
      fileChoices.pop_front();
      if (!choice) throw platform::Error(32755, "Dialog failed", "CommonDialog");
      return choice;
    };
    services.endProgram = [this] { ++programEnds; };
    services.applicationFolder = [applicationFolder] {
      return QString::fromStdString(applicationFolder);
    };
    services.runsFromInstallFolder = [this] { return installed; };
    services.openAddress = [this](const QString& address) { openedAddresses.append(address); };
  }
  ~StandInServices() { platform::TheServices() = saved_; }

  // What the next dialogs answer: a path is chosen, std::nullopt inside an optional is a failure
  // of the dialog; with none left, the dialog is cancelled.
  std::deque<std::optional<QString>> fileChoices;
  std::vector<platform::OpenFileRequest> fileRequests;
  std::vector<ShownMessage> messages;
  QStringList openedAddresses;
  // Whether the program's folder counts as the one it was installed into.
  bool installed = false;
  int programEnds = 0;

 private:
  platform::Services saved_;
};

}  // namespace app::testing
