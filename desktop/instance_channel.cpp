#include "desktop/instance_channel.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <cstring>

#include "desktop/services.h"

namespace platform {

namespace {

// What a start hands over: the file's path, a NUL and the split folder's path for a join, or
// nothing at all for "be seen". A path may hold any byte but NUL, so it is sent as it is and
// ends with the connection.
constexpr qint64 kLongestMessage = 4097;

QByteArray Message(const InstanceRequest& request) {
  switch (request.kind) {
    case InstanceRequest::Kind::Show: return {};
    case InstanceRequest::Kind::Choose: return QFile::encodeName(request.path);
    case InstanceRequest::Kind::Join: return '\0' + QFile::encodeName(request.path);
  }
  return {};
}

InstanceRequest RequestOf(const QByteArray& message) {
  if (message.isEmpty()) return {};
  if (message.front() == '\0') {
    return {InstanceRequest::Kind::Join, QFile::decodeName(message.mid(1))};
  }
  return {InstanceRequest::Kind::Choose, QFile::decodeName(message)};
}

bool PeerIsThisUser(int fd) {
  ucred peer{};
  socklen_t length = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::getuid();
}

}  // namespace

QString InstanceSocketPath(const QString& programPath) {
  QString path = InstanceLockPath(programPath);
  path.chop(QStringLiteral(".lock").size());
  return path + QStringLiteral(".socket");
}

namespace {

bool SendAll(int fd, const QByteArray& message) {
  for (qsizetype sent = 0; sent < message.size();) {
    const ssize_t wrote = ::send(fd, message.constData() + sent,
                                 static_cast<std::size_t>(message.size() - sent), MSG_NOSIGNAL);
    if (wrote < 0) return false;
    sent += wrote;
  }
  return true;
}

}  // namespace

bool TellRunningInstance(const QString& socketPath, const InstanceRequest& request) {
  const QByteArray name = QFile::encodeName(socketPath);
  struct stat info {};
  sockaddr_un address{};
  if (::lstat(name.constData(), &info) != 0 || !S_ISSOCK(info.st_mode) ||
      info.st_uid != ::getuid() ||
      static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) {
    return false;
  }
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool told =
      ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      PeerIsThisUser(fd) && SendAll(fd, Message(request));
  ::close(fd);
  return told;
}

InstanceChannel::InstanceChannel(const QString& socketPath, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)) {
  // Only this user may speak to it; the lock says no other copy of the program listens here, so
  // a socket at the name is a dead copy's.
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  QLocalServer::removeServer(socketPath);
  server_->listen(socketPath);
  connect(server_, &QLocalServer::newConnection, this, &InstanceChannel::Take);
}

InstanceChannel::~InstanceChannel() = default;

bool InstanceChannel::listening() const { return server_->isListening(); }

void InstanceChannel::Take() {
  while (QLocalSocket* connection = server_->nextPendingConnection()) {
    connection->setParent(this);
    if (!PeerIsThisUser(static_cast<int>(connection->socketDescriptor()))) {
      connection->deleteLater();
      continue;
    }
    // The whole message has come once the sender has closed; a longer one than any path is none.
    connection->setReadBufferSize(kLongestMessage + 1);
    connect(connection, &QLocalSocket::disconnected, this, [this, connection] {
      const QByteArray message = connection->readAll();
      connection->deleteLater();
      if (message.size() > kLongestMessage) return;
      emit Asked(RequestOf(message));
    });
  }
}

}  // namespace platform
