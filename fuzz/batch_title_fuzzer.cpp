// The join command holds its source title as one quoted file name in code page 936, on the first
// of exactly two lines, and reads back as the same pieces and that one name.
#include <string>

#include "cli/join_plan.h"
#include "fuzz/checks.h"
#include "platform/code_page_936.h"
#include "split/join_batch.h"

namespace fuzz {

namespace {

// A few pieces: the title is what varies here, and a long piece list only slows the run.
std::int64_t PieceCountFor(unsigned char pick) { return 1 + pick % 16; }

std::string PieceList(std::int64_t pieceCount) {
  std::string list = split::PieceName(1);
  for (std::int64_t piece = 2; piece <= pieceCount; ++piece)
    list += " + " + split::PieceName(piece);
  return list;
}

void CheckLineEnds(const std::string& bytes) {
  std::size_t lineEnds = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r') {
      Require(i + 1 < bytes.size() && bytes[i + 1] == '\n', "no CR stands alone");
      ++lineEnds;
      ++i;
    } else {
      Require(bytes[i] != '\n', "no LF stands alone");
    }
  }
  Require(lineEnds == 2, "the file is exactly two lines");
}

// Every "%" of the title is written doubled.
bool PercentsComeInPairs(std::string_view title) {
  std::size_t run = 0;
  for (const char c : std::string(title) + ".") {
    if (c == '%') {
      ++run;
    } else if (run % 2 != 0) {
      return false;
    } else {
      run = 0;
    }
  }
  return true;
}

bool IsControlOrForbidden(std::string_view character) {
  if (character.size() == 2 && static_cast<unsigned char>(character[0]) == 0xC2 &&
      static_cast<unsigned char>(character[1]) < 0xA0) {
    return true;  // U+0080 to U+009F
  }
  if (character.size() != 1) return false;
  const auto c = static_cast<unsigned char>(character[0]);
  return c < 0x20 || c == 0x7F ||
         std::string_view("\"\\/:*?<>|").find(character[0]) != std::string_view::npos;
}

void CheckTitleCharacters(const std::string& titleUtf8) {
  std::string_view rest = titleUtf8;
  while (const auto character = platform::NextUtf8Character(rest)) {
    Require(character->valid, "the title reads as valid text");
    Require(!IsControlOrForbidden(character->bytes),
            "the title holds no quote, no control character and no character a file name "
            "cannot hold");
  }
}

// The title read back holds one character for each character of the source title: that one,
// or "_" where the batch file could not hold it.
void CheckReadBackTitle(std::string_view sourceTitle, const std::string& readBack) {
  std::string_view source = sourceTitle;
  std::string_view back = readBack;
  while (const auto original = platform::NextUtf8Character(source)) {
    const auto kept = platform::NextUtf8Character(back);
    Require(kept.has_value(), "no character of the title is lost");
    Require(kept->bytes == original->bytes || kept->bytes == "_",
            "each character of the title comes back as itself or as \"_\"");
  }
  Require(back.empty(), "no character is added to the title");
}

}  // namespace

void CheckBatchTitle(std::string_view input) {
  if (input.empty()) return;
  const std::int64_t pieceCount = PieceCountFor(static_cast<unsigned char>(input[0]));
  const std::string_view sourceTitle = input.substr(1);

  const std::string bytes = split::BuildJoinCommand(pieceCount, sourceTitle) + "\r\n";
  CheckLineEnds(bytes);
  const std::size_t firstLineEnd = bytes.find("\r\n");
  const std::string firstLine = bytes.substr(0, firstLineEnd);
  Require(bytes.substr(firstLineEnd) == "\r\nExit\r\n", "the second line is \"Exit\"");

  const std::string start = "Copy/b " + PieceList(pieceCount) + "  \"";
  Require(
      firstLine.starts_with(start) && firstLine.size() > start.size() && firstLine.back() == '"',
      "the first line is the copy command for the pieces and a quoted title");
  const std::string title = firstLine.substr(start.size(), firstLine.size() - start.size() - 1);
  Require(title.find('"') == std::string::npos, "the title holds no quote");
  Require(title == split::BatchTitle(sourceTitle), "the command holds the batch title");
  Require(PercentsComeInPairs(title), "every \"%\" of the title is doubled");
  const auto titleUtf8 = platform::Cp936ToUtf8(title);
  Require(titleUtf8.has_value(), "the title is valid code page 936");
  CheckTitleCharacters(*titleUtf8);

  const split::JoinPlan plan = split::ReadJoinBatch(bytes);
  Require(plan.pieceNames.size() == static_cast<std::size_t>(pieceCount),
          "the command reads back as its pieces");
  CheckReadBackTitle(sourceTitle, plan.title);

  const cli::JoinPlanReading reading = cli::ReadJoinPlan(bytes, "JoinFile.bat", false);
  const bool namesAFile = !plan.title.empty() && plan.title != "." && plan.title != "..";
  Require(reading.plan.has_value() == namesAFile,
          "join takes the title as the output file unless it is empty, \".\" or \"..\"");
  if (reading.plan) {
    Require(reading.plan->pieceNames == plan.pieceNames && reading.plan->title == plan.title,
            "join acts on the plan the batch file holds");
  }
}

}  // namespace fuzz
