#include "app/start_arguments.h"

#include "app/product.h"

namespace app {

StartArguments ReadStartArguments(const QStringList& arguments) {
  StartArguments start;
  bool options = true;
  for (const QString& argument : arguments) {
    if (options && argument == QLatin1String("--")) {
      options = false;
    } else if (options &&
               (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
      start.help = true;
    } else if (options && argument == QLatin1String("--version")) {
      start.version = true;
    } else if (options && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
      start.refusal = QStringLiteral("unknown option %1").arg(argument);
    } else if (start.file) {
      start.refusal =
          QStringLiteral("one file at a time, not %1 and %2").arg(*start.file, argument);
    } else {
      start.file = argument;
    }
  }
  return start;
}

QString StartUsage() {
  return QStringLiteral(
      "Usage: filesplit [FILE]\n"
      "Opens the window of Varnek Filesplit, with FILE chosen for splitting when it is given.\n"
      "\n"
      "  -h, --help     show this help and exit\n"
      "      --version  show the version and exit\n"
      "\n"
      "filesplit-cli splits and joins on the command line.\n");
}

QString StartVersion() {
  return QStringLiteral("%1 %2.%3.%4\n")
      .arg(QLatin1String(product::kTitle))
      .arg(product::kVersionMajor)
      .arg(product::kVersionMinor)
      .arg(product::kVersionRevision);
}

}  // namespace app
