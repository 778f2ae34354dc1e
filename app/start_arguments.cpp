/*
 * Turns the argument list into a StartArguments in one pass from left to right, and supplies the
 * help and version texts. Reading goes on after a refusal, so help and version are still noticed
 * behind a bad option, and a later refusal replaces an earlier one. Nothing here looks at the
 * disk: paths are kept as typed.
 */
#include "app/start_arguments.h"

#include "app/product.h"

namespace app {

StartArguments ReadStartArguments(const QStringList& arguments) {
  StartArguments start;
  bool options = true;
  const QLatin1String joinOption("--join");
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (options && (argument == joinOption || argument.startsWith(joinOption + QLatin1Char('=')))) {
      if (argument == joinOption && i + 1 == arguments.size()) {
        start.refusal = QStringLiteral("--join needs a split folder or its JoinFile.bat");
      } else if (start.join) {
        start.refusal = QStringLiteral("one join at a time");
      } else {
        // The separate form takes the next argument whatever it looks like, even "--help", and ++i
        // keeps the loop from reading it again. For "--join=a", mid(7) leaves "a"; "--join=" gives
        // an empty path.
        start.join = argument == joinOption ? arguments[++i] : argument.mid(joinOption.size() + 1);
      }
    } else if (options && argument == QLatin1String("--")) {
      options = false;
    } else if (options &&
               (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
      start.help = true;
    } else if (options && argument == QLatin1String("--version")) {
      start.version = true;
    } else if (options && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
      // A lone "-" is too short for this branch and counts as a file name.
      start.refusal = QStringLiteral("unknown option %1").arg(argument);
    } else if (start.file) {
      // Both names go into one arg call, so a "%2" inside the first name is not replaced by the
      // second.
      start.refusal =
          QStringLiteral("one file at a time, not %1 and %2").arg(*start.file, argument);
    } else {
      start.file = argument;
    }
  }
  // Checked after the loop because the file and the join may come in either order.
  if (start.refusal.isEmpty() && start.join && start.file) {
    start.refusal = QStringLiteral("a join takes no file to split: %1").arg(*start.file);
  }
  return start;
}

QString StartUsage() {
  return QStringLiteral(
      "Usage: filesplit [FILE]\n"
      "       filesplit --join FOLDER|BATCH\n"
      "Opens the window of Varnek Filesplit, with FILE chosen for splitting when it is given,\n"
      "or joins the pieces of a split FOLDER, or of the folder of its batch file JoinFile.bat,\n"
      "in a progress window.\n"
      "\n"
      "      --join PATH  join the pieces that PATH, a folder or its JoinFile.bat, names\n"
      "  -h, --help       show this help and exit\n"
      "      --version    show the version and exit\n"
      "\n"
      "filesplit-cli splits and joins on the command line.\n");
}

// Ends with its own newline, since main prints it with fputs, which adds none.
QString StartVersion() {
  return QStringLiteral("%1 %2.%3.%4\n")
      .arg(QLatin1String(product::kTitle))
      .arg(product::kVersionMajor)
      .arg(product::kVersionMinor)
      .arg(product::kVersionRevision);
}

}  // namespace app
