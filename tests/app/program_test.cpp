// The real program, started as a person starts it.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include "platform/services.h"
#include "tests/support/temp_folder.h"

namespace {

const QString kProgram = QStringLiteral(FILESPLIT_PROGRAM);

// With `display` false the program is sent to an X server that is not there, so a copy that got
// as far as opening its windows would fail.
QProcess* StartProgram(QObject* owner, bool display = true) {
  auto* process = new QProcess(owner);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  if (display) {
    environment.insert("QT_QPA_PLATFORM", "offscreen");
  } else {
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("DISPLAY");
  }
  process->setProcessEnvironment(environment);
  process->start(kProgram, {});
  return process;
}

TEST(Program, ASecondCopyEndsAtOnceSilentlyWhileTheFirstRuns) {
  // A desktop session's runtime folder, private to this test; copies find each other in it.
  test_support::TempFolder runtime;
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.path()));
  QObject owner;
  const QString lock = platform::InstanceLockPath(QFileInfo(kProgram).canonicalFilePath());
  QProcess* first = StartProgram(&owner);
  ASSERT_TRUE(first->waitForStarted());
  QElapsedTimer waited;
  waited.start();
  while (!QFile::exists(lock) && waited.elapsed() < 20000) QThread::msleep(20);
  ASSERT_TRUE(QFile::exists(lock)) << "the first copy never claimed " << lock.toStdString();

  QProcess* second = StartProgram(&owner, /*display=*/false);
  ASSERT_TRUE(second->waitForFinished(20000)) << "the second copy kept running";
  EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second->exitCode(), 0);
  EXPECT_EQ(second->readAllStandardOutput(), QByteArray());
  EXPECT_EQ(second->readAllStandardError(), QByteArray());
  EXPECT_EQ(first->state(), QProcess::Running) << "the first copy goes on";

  first->kill();
  first->waitForFinished();
  // The claim of a copy that was killed lapses: the next start runs.
  QProcess* third = StartProgram(&owner);
  EXPECT_FALSE(third->waitForFinished(1500)) << "a start after the first ended must run";
  third->kill();
  third->waitForFinished();
  qunsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
