#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QLocalServer;

// How a second start of the program hands its file to the copy already running: over a local
// socket of the user's own beside the single-instance lock.
namespace platform {

// The socket of the copy that runs `programPath`: beside its lock, in the user's runtime folder.
QString InstanceSocketPath(const QString& programPath);

// Hands `file` (a full path), or nothing but a wish to be seen, to the copy listening at
// `socketPath`. Answers false when no copy of this user listens there: a socket someone else
// owns is never spoken to, since the file's name is the user's own business.
bool TellRunningInstance(const QString& socketPath, const std::optional<QString>& file);

// The running copy's ear: listens at `socketPath` (taking over a socket a dead copy left) and
// tells of each start that handed something, from this user only.
class InstanceChannel : public QObject {
  Q_OBJECT

 public:
  explicit InstanceChannel(const QString& socketPath, QObject* parent = nullptr);
  ~InstanceChannel() override;

  bool listening() const;

 signals:
  // A second start asked to be seen, and to choose `file` when it named one.
  void Asked(std::optional<QString> file);

 private:
  void Take();
  QLocalServer* server_;
};

}  // namespace platform
