#include "desktop/accessible_factory.h"

#include <QAccessible>
#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Controls are made on the window thread only, as is every question of an assistive tool.
std::vector<AccessibleMaker>& Makers() {
  static std::vector<AccessibleMaker> makers;
  return makers;
}

QAccessibleInterface* InterfaceOf(const QString&, QObject* object) {
  for (const AccessibleMaker maker : Makers()) {
    if (QAccessibleInterface* made = maker(object)) return made;
  }
  return nullptr;
}

}  // namespace

void AddAccessibleMaker(AccessibleMaker maker) {
  std::vector<AccessibleMaker>& makers = Makers();
  if (std::find(makers.begin(), makers.end(), maker) != makers.end()) return;
  if (makers.empty()) QAccessible::installFactory(&InterfaceOf);
  makers.push_back(maker);
}

}  // namespace platform
