// A second start's word to the running copy, over the user's own socket.
#include "desktop/instance_channel.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstring>
#include <vector>

#include "tests/support/temp_folder.h"

namespace platform {
namespace {

// Turns the event loop until `done`, for at most ten seconds.
template <typename Condition>
bool Within(Condition done) {
  // The channel lives on the test's own thread, so its socket is served only while the loop turns.
  // Each turn takes at most about 20 ms, and the condition is asked once more at the end, so
  // success in the last turn still counts.
  QElapsedTimer waited;
  waited.start();
  while (!done() && waited.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

using Kind = InstanceRequest::Kind;

TEST(InstanceChannel, ASecondStartHandsItsFileOrItsJoinOrOnlyAsksToBeSeen) {
  test_support::TempFolder runtime;
  const QString socket = QString::fromStdString(runtime / "copy.socket");
  EXPECT_FALSE(TellRunningInstance(socket, {})) << "nobody listens yet";

  InstanceChannel channel(socket);
  ASSERT_TRUE(channel.listening());
  std::vector<InstanceRequest> asked;
  QObject::connect(&channel, &InstanceChannel::Asked,
                   [&](const InstanceRequest& request) { asked.push_back(request); });

  // Any name, as it stands, the join's as the file's.
  const QString named = QString::fromUtf8("/home/me/中文 report\n100%.zip ");
  const std::vector<InstanceRequest> requests = {
      {Kind::Choose, named},
      {Kind::Show, QString()},
      {Kind::Join, named + QStringLiteral("/JoinFile.bat")},
      {Kind::Choose, QStringLiteral("/")}};
  for (const InstanceRequest& request : requests) {
    // Waiting for exactly one more than before also catches a request that is reported twice at
    // once.
    const std::size_t before = asked.size();
    EXPECT_TRUE(TellRunningInstance(socket, request));
    ASSERT_TRUE(Within([&] { return asked.size() == before + 1; }));
    EXPECT_EQ(asked.back().kind, request.kind) << request.path.toStdString();
    EXPECT_EQ(asked.back().path, request.path);
  }
}

TEST(InstanceChannel, ACopyTakesOverTheSocketADeadCopyLeft) {
  test_support::TempFolder runtime;
  const std::string path = runtime / "copy.socket";
  // A socket file that nobody listens at any more, as a killed copy leaves it.
  const int dead = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // One byte is held back, so the zeroed address always ends in a NUL.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(dead, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(dead);
  EXPECT_FALSE(TellRunningInstance(QString::fromStdString(path), {}));

  InstanceChannel channel(QString::fromStdString(path));
  EXPECT_TRUE(channel.listening());
  bool asked = false;
  QObject::connect(&channel, &InstanceChannel::Asked, [&] { asked = true; });
  // Listening alone would not prove the takeover: a request must also reach the new copy through
  // the old name.
  EXPECT_TRUE(TellRunningInstance(QString::fromStdString(path), {}));
  EXPECT_TRUE(Within([&] { return asked; }));
}

TEST(InstanceChannel, APlainFileAtTheSocketsNameIsNeverSpokenTo) {
  test_support::TempFolder runtime;
  test_support::WriteFile(runtime / "copy.socket", "not a socket");
  // The name exists here, so finding a file there is not enough to report that a copy is running.
  EXPECT_FALSE(TellRunningInstance(QString::fromStdString(runtime / "copy.socket"), {}));
}

}  // namespace
}  // namespace platform
