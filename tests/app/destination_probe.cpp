// Says where the window would make the SplitFile<N> folder for the file named on its command
// line, asking the real services from wherever this executable has been copied to.
#include <QCoreApplication>
#include <cstdio>

#include "app/destination_parent.h"

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  if (argc != 2) return 2;
  std::puts(app::DestinationParentFor(QString::fromLocal8Bit(argv[1])).c_str());
  return 0;
}
