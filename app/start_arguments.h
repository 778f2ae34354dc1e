#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace app {

// What the program is asked for on its command line: its help or version, which need no
// display, its window, with a file chosen when one is named (as a file manager starts it,
// "filesplit %f"), or the join of a split folder ("filesplit --join %f" on a JoinFile.bat).
struct StartArguments {
  bool help = false;
  bool version = false;
  std::optional<QString> file;  // as named, relative to the current folder or not
  std::optional<QString> join;  // the split folder or its batch file, as named
  QString refusal;              // why the arguments cannot be taken; empty when they can
};

// Reads the arguments after the program's name. "--" ends the options, so "filesplit -- -x"
// names the file "-x".
StartArguments ReadStartArguments(const QStringList& arguments);

// What --help prints.
QString StartUsage();
// What --version prints.
QString StartVersion();

}  // namespace app
