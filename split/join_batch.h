#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Folder;
}

// JoinFile.bat: the two-line batch file that joins the pieces back into the source on Windows.
namespace split {

inline constexpr const char* kJoinBatchName = "JoinFile.bat";

// "SplitFile.001", ..., "SplitFile.999", "SplitFile.1000": the number zero-padded to three digits.
std::string PieceNumberText(std::int64_t number);
std::string PieceName(std::int64_t number);

// The title as the batch file may hold it, in code page 936: "%" doubled so that the command
// interpreter reads it back as one, and "_" for every character that could end the quoted name
// or make it name another file: quotes, line breaks and other control characters, the characters
// a Windows file name cannot hold, and whatever code page 936 cannot represent.
std::string BatchTitle(std::string_view sourceTitle);

// The join command for pieces 1 to `pieceCount` in code page 936, up to and including "Exit" but
// without the line end that writing the file adds.
std::string BuildJoinCommand(std::int64_t pieceCount, std::string_view sourceTitle);

// Creates JoinFile.bat in `folder` holding the command and its closing CR LF. When the file cannot
// be written whole it is removed again before the error is raised, and a process ended while it
// is written takes it away.
void WriteJoinBatch(const platform::Folder& folder, std::string_view joinCommand);

// What a join batch file of this program asks for: the pieces in order and the output name
// (UTF-8, a doubled "%" read back as one).
struct JoinPlan {
  std::vector<std::string> pieceNames;
  std::string title;
};

class NotAJoinBatch : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the bytes of a JoinFile.bat. Accepts only the exact form this program writes and raises
// NotAJoinBatch, saying what is wrong, for anything else.
JoinPlan ReadJoinBatch(std::string_view bytes);

}  // namespace split
