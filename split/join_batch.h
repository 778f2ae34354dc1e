#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class Folder;
class PublishedFile;
}  // namespace platform

// JoinFile.bat: the batch file that joins the pieces back into the source on Windows.
namespace split {

inline constexpr const char* kJoinBatchName = "JoinFile.bat";

// The command interpreter reads at most 8191 characters of a line and runs what it read as a
// command of its own; every line the batch file holds stays within this many bytes.
inline constexpr std::size_t kLongestBatchLine = 8000;

// "SplitFile.001", ..., "SplitFile.999", "SplitFile.1000": the number zero-padded to three digits.
std::string PieceNumberText(std::int64_t number);
std::string PieceName(std::int64_t number);

// The title as the batch file may hold it, in code page 936: "%" doubled so that the command
// interpreter reads it back as one, and "_" for every character that could end the quoted name
// or make it name another file: quotes, line breaks and other control characters, the characters
// a Windows file name cannot hold, and whatever code page 936 cannot represent (or iconv does not
// read back as itself). A title that the interpreter would take for a device (CON, NUL, COM1, ...,
// also with spaces after it or an extension), for a file of the folder (JoinFile.bat, a piece) or
// for the folder itself (empty, or only dots and spaces) gets a leading "_", so that the join lands
// in a file of its own. The name join gives the joined file (UTF-8, "%" single) is at most 255
// bytes: a longer one loses whole characters off the end of its name part before the last dot, its
// extension kept. Reading the title back and through here again gives the same bytes.
std::string BatchTitle(std::string_view sourceTitle);
// The name join gives the file it joins from a source of this title: the batch title read back,
// UTF-8 with "%" single.
std::string JoinedName(std::string_view sourceTitle);

// How many pieces, from `firstPiece` on and at most up to `lastPiece`, one copy line holds. The
// first line names the pieces after "Copy/b "; each later line starts with the quoted title, so
// that it appends its pieces onto the file the lines before made. `batchTitle` is the title as
// written (BatchTitle). A line holds as many pieces as keep it within kLongestBatchLine, and
// never none.
std::int64_t PiecesOnLine(std::int64_t firstPiece, std::int64_t lastPiece,
                          std::string_view batchTitle);

// The join command for pieces 1 to `pieceCount` in code page 936, up to and including "Exit" but
// without the line end that writing the file adds. While the whole piece list fits on one line
// that is two lines, "Copy/b SplitFile.001 + ... + SplitFile.NNN  \"title\"" and "Exit"; beyond,
// the pieces go on as many copy lines as they need, each naming the title as its destination:
//   Copy/b SplitFile.001 + ... + SplitFile.340  "title"
//   Copy/b "title" + SplitFile.341 + ... + SplitFile.680  "title"
//   Exit
std::string BuildJoinCommand(std::int64_t pieceCount, std::string_view sourceTitle);

// Fills `batch`, JoinFile.bat's temporary, with the join command of `pieceCount` pieces and
// `sourceTitle` (BuildJoinCommand) and its closing CR LF, written as it is made through a buffer
// of 64 KiB: the memory it takes does not grow with the number of pieces. It closes the file
// unsynced and unnamed: a split puts it on the disk with the one sync that waits for its pieces,
// and names it after that (PublishedFile::Publish). A failure, or a process ended meanwhile,
// leaves no file of that name.
void WriteJoinBatch(platform::PublishedFile& batch, std::int64_t pieceCount,
                    std::string_view sourceTitle);

}  // namespace split
