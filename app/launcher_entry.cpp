#include "app/launcher_entry.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

namespace app {

namespace {

void Send(const QVariantMap& properties) {
  // Only a session that has a bus: asking for one where there is none would start one.
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage update = QDBusMessage::createSignal(
      QStringLiteral("/example/morvath/Filesplit/LauncherEntry"),
      QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
  update << QStringLiteral("application://example.morvath.Filesplit.desktop") << properties;
  bus.send(update);
}

}  // namespace

void LauncherEntry::Show(double share) {
  shown_ = true;
  Send({{QStringLiteral("progress"), share}, {QStringLiteral("progress-visible"), true}});
}

void LauncherEntry::Hide() {
  if (!shown_) return;
  shown_ = false;
  Send({{QStringLiteral("progress"), 0.0}, {QStringLiteral("progress-visible"), false}});
}

}  // namespace app
