// The real program, started as a person starts it.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <optional>
#include <utility>
#include <vector>

#include "desktop/services.h"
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

// The program started with the display variables as given, an absent one removed, in a private
// runtime folder so that a copy running elsewhere does not end it early.
TEST(Program, ToldToEndItEndsAsExitDoesWithTheSignalsStatus) {
  test_support::TempFolder runtime;
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.path()));
  QObject owner;
  QProcess* program = StartProgram(&owner);
  // Its windows are open once it sits idle in its event loop.
  ASSERT_FALSE(program->waitForFinished(1500)) << program->readAllStandardError().toStdString();
  program->terminate();
  ASSERT_TRUE(program->waitForFinished(20000));
  EXPECT_EQ(program->exitStatus(), QProcess::NormalExit) << "a signal killed it";
  EXPECT_EQ(program->exitCode(), 128 + 15);
  qunsetenv("XDG_RUNTIME_DIR");
}

QProcess* StartWith(QObject* owner, const QString& runtime,
                    const std::vector<std::pair<QString, std::optional<QString>>>& variables,
                    const QStringList& arguments = {}) {
  auto* process = new QProcess(owner);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_RUNTIME_DIR", runtime);
  for (const auto& [name, value] : variables) {
    if (value)
      environment.insert(name, *value);
    else
      environment.remove(name);
  }
  process->setProcessEnvironment(environment);
  process->start(kProgram, arguments);
  return process;
}

// Its help and version need no display; an argument it cannot take is said before any window.
TEST(Program, HelpAndVersionPrintAndEndWithoutADisplay) {
  struct Case {
    QStringList arguments;
    int status;
    QByteArray out;  // the start of standard output
    QByteArray err;  // the start of standard error
    std::optional<QString> platform;
  };
  const std::vector<Case> cases = {
      {{"--help"}, 0, "Usage: filesplit [FILE]\n", ""},
      {{"-h", "a.zip"}, 0, "Usage: filesplit [FILE]\n", ""},
      {{"--version"}, 0, "Varnek Filesplit 1.0.0\n", ""},
      {{"--frobnicate"}, 2, "", "filesplit: unknown option --frobnicate\nUsage:", "offscreen"},
      {{"a", "b"}, 2, "", "filesplit: one file at a time, not a and b\nUsage:", "offscreen"},
  };
  test_support::TempFolder runtime;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    QObject owner;
    QProcess* program = StartWith(&owner, QString::fromStdString(runtime.path()),
                                  {{"DISPLAY", std::nullopt},
                                   {"WAYLAND_DISPLAY", std::nullopt},
                                   {"QT_QPA_PLATFORM", c.platform}},
                                  c.arguments);
    ASSERT_TRUE(program->waitForFinished(20000)) << "it opened its windows";
    EXPECT_EQ(program->exitCode(), c.status);
    const QByteArray out = program->readAllStandardOutput();
    const QByteArray err = program->readAllStandardError();
    // Nothing where nothing is expected, and the expected text where it is.
    EXPECT_TRUE(c.out.isEmpty() ? out.isEmpty() : out.startsWith(c.out)) << out.toStdString();
    EXPECT_TRUE(c.err.isEmpty() ? err.isEmpty() : err.startsWith(c.err)) << err.toStdString();
  }
}

TEST(Program, WithoutADisplayItSaysSoOnOneLineAndEndsWithStatusOne) {
  const QByteArray expected =
      "filesplit: there is no display to open (DISPLAY and WAYLAND_DISPLAY are not set); "
      "filesplit-cli does the same job on the command line\n";
  const std::optional<QString> unset, empty = QString();
  const struct {
    const char* name;
    std::optional<QString> value;
  } ways[] = {{"unset", unset}, {"empty", empty}};
  test_support::TempFolder runtime;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    QObject owner;
    QProcess* program = StartWith(
        &owner, QString::fromStdString(runtime.path()),
        {{"DISPLAY", way.value}, {"WAYLAND_DISPLAY", way.value}, {"QT_QPA_PLATFORM", way.value}});
    ASSERT_TRUE(program->waitForFinished(20000)) << "it kept running without a display";
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 1);
    EXPECT_EQ(program->readAllStandardError(), expected);
    EXPECT_EQ(program->readAllStandardOutput(), QByteArray());
  }
}

TEST(Program, ANamedQtPlatformIsADisplayEnoughToStartOn) {
  test_support::TempFolder runtime;
  QObject owner;
  QProcess* program = StartWith(&owner, QString::fromStdString(runtime.path()),
                                {{"DISPLAY", std::nullopt},
                                 {"WAYLAND_DISPLAY", std::nullopt},
                                 {"QT_QPA_PLATFORM", QStringLiteral("offscreen")}});
  EXPECT_FALSE(program->waitForFinished(1500))
      << "it ended: " << program->readAllStandardError().toStdString();
  program->kill();
  program->waitForFinished();
}

}  // namespace
