#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// How a second start of the program hands its file to the copy already running: over a local
// socket of the user's own beside the single-instance lock.
namespace platform {

// What a second start asks of the copy that runs: to be seen, and to choose a file or to join a
// split folder when it was started with one.
struct InstanceRequest {
  enum class Kind { Show, Choose, Join };
  Kind kind = Kind::Show;
  QString path;  // a full path, for Choose and Join
};

// The socket of the copy that runs `programPath`: beside its lock, in the user's runtime folder.
QString InstanceSocketPath(const QString& programPath);

// Hands `request` to the copy listening at `socketPath`. Answers false when no copy of this user
// listens there: a socket someone else owns is never spoken to, since the file's name is the
// user's own business.
bool TellRunningInstance(const QString& socketPath, const InstanceRequest& request);

// The running copy's ear: listens at `socketPath` (taking over a socket a dead copy left) and
// tells of each start that handed something, from this user only.
class InstanceChannel : public QObject {
  Q_OBJECT

 public:
  explicit InstanceChannel(const QString& socketPath, QObject* parent = nullptr);
  ~InstanceChannel() override;

  bool listening() const;

 signals:
  // A second start asked to be seen, and for what it named.
  void Asked(platform::InstanceRequest request);

 private:
  void Take();
  QLocalServer* server_;
};

}  // namespace platform
