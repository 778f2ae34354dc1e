/*
 * Holds the help texts as plain constants, written out by hand, so a change to an option, a unit
 * or an exit status in the commands has to be made here too. The include is needed for more than
 * the names: its extern declarations give these const pointers external linkage, and without them
 * the other sources could not link to them.
 */
#include "cli/usage.h"

namespace cli {

// Besides answering --help, this goes to standard error when the command is missing or unknown.
// Run writes it there with fputs, which adds no newline, so the text has to end in its own.
// Adjacent literals are joined as they stand, so the space that ends "each command's " must stay.
const char* const kProgramUsage =
    "Usage: filesplit-cli split [--into DIR] [--pieces N] [--checksum] FILE [SIZE [UNIT]]\n"
    "       filesplit-cli join [--output FILE] FOLDER\n"
    "       filesplit-cli --help | --version\n"
    "\n"
    "split  Cuts FILE into pieces of SIZE UNITs in a new folder SplitFile<N> (the first free N)\n"
    "       in DIR (default: the current folder): SplitFile.001, SplitFile.002, ... and\n"
    "       JoinFile.bat, which joins them back on Windows. SIZE is read like the size box of\n"
    "       the program's window (\"1.5\", \"2e3\", \"&H10\"), with a unit written against it or\n"
    "       not (\"10MB\", \"1.5G\", \"700k\"); UNIT is Bytes, KB, MB or GB in any letter case\n"
    "       (default KB), all binary (K = 1024). --pieces N cuts FILE into N pieces of equal\n"
    "       size instead; --checksum also writes SHA256SUMS. Every step is printed as a status\n"
    "       line.\n"
    "join   Joins the pieces that FOLDER/JoinFile.bat names into a new file named by its title\n"
    "       in FOLDER, or into FILE, checked against FOLDER/SHA256SUMS when it is there. Never\n"
    "       overwrites a file and never runs the batch file.\n"
    "\n"
    "\"filesplit-cli split --help\" and \"filesplit-cli join --help\" tell each command's "
    "options.\n"
    "\n"
    "Exit status: 0 done, 1 failed or aborted, 2 refused input, 128 + N ended by signal N\n"
    "(SIGINT, SIGTERM, SIGHUP), which takes away the piece or joined file being written.\n";

// The options stand before FILE because RunSplitCommand stops reading options at the first other
// argument: in "split FILE 10 --checksum" the last word is taken for UNIT and refused as unknown.
// SIZE is optional here only because --pieces replaces it; without --pieces, FILE alone is a usage
// error. The unit names are those of kUnits in UnitPowerOf, and the piece examples follow
// PieceSizeFor: 10 / 4 is 2 with a remainder, so 3.
const char* const kSplitUsage =
    "Usage: filesplit-cli split [--into DIR] [--pieces N] [--checksum] FILE [SIZE [UNIT]]\n"
    "\n"
    "Cuts FILE into pieces in a new folder SplitFile<N> (the first free N): SplitFile.001,\n"
    "SplitFile.002, ... and JoinFile.bat, which joins them back on Windows. Every step is\n"
    "printed as a status line on standard output.\n"
    "\n"
    "  --into DIR    makes the SplitFile<N> folder in DIR (default: the current folder)\n"
    "  --pieces N    cuts FILE into N pieces of equal size instead of pieces of SIZE: each\n"
    "                of length / N bytes rounded up, the last holding the rest (10 bytes in\n"
    "                4 pieces are 3, 3, 3 and 1). Where that size fills the file in fewer\n"
    "                pieces, there are fewer (10 bytes in 6 pieces are 5 of 2). N is 1 to\n"
    "                the file's length in bytes.\n"
    "  --checksum    also writes SHA256SUMS beside the pieces, as sha256sum -c reads it: the\n"
    "                SHA-256 of every piece and of the joined file, which join checks\n"
    "  -h, --help    prints this help\n"
    "\n"
    "SIZE is the size of a piece in UNITs (default KB). Its number is read like the size box\n"
    "of the program's window: \"1.5\", \"2e3\", \"&H10\" (hexadecimal), \".\" is the decimal\n"
    "point in every locale, and a number below 1 is refused. A unit may be written against\n"
    "the number instead of UNIT, as split -b takes it: \"10MB\", \"10M\", \"1.5G\", \"700k\",\n"
    "\"2GiB\", \"10 MB\". The units, in any letter case and all binary: B or Bytes; K, KB or\n"
    "KiB (1024); M, MB or MiB (1048576); G, GB or GiB (1073741824). The size in bytes is\n"
    "rounded to a whole number, halves to even.\n"
    "\n"
    "Exit status: 0 done, 1 failed or aborted, 2 refused input, 128 + N ended by signal N.\n";

// The first line repeats kJoinSynopsis behind the program's name, since a pointer constant cannot
// be joined to a literal at compile time. A new join option therefore belongs in three places:
// here, in that synopsis and in kProgramUsage.
const char* const kJoinUsage =
    "Usage: filesplit-cli join [--output FILE] FOLDER\n"
    "\n"
    "Joins the pieces that FOLDER/JoinFile.bat names, in order, into a new file named by its\n"
    "title in FOLDER, or into FILE. Never overwrites a file and never runs the batch file.\n"
    "When FOLDER holds SHA256SUMS (split --checksum), every piece and the joined file are\n"
    "checked against it, and on a mismatch nothing is joined.\n"
    "\n"
    "  --output FILE  writes the joined file to FILE\n"
    "  -h, --help     prints this help\n"
    "\n"
    "Exit status: 0 done, 1 failed or a checksum mismatch, 2 refused input, 128 + N ended by\n"
    "signal N.\n";

}  // namespace cli
