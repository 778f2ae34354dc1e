#include "split/join_batch.h"

#include <cstdio>

#include "platform/code_page_936.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/unfinished_file.h"

namespace split {

namespace {

constexpr std::string_view kCommandStart = "Copy/b ";
constexpr std::string_view kPieceSeparator = " + ";
constexpr std::string_view kTitleStart = "  \"";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kLastLine = "Exit";

bool MustBeReplaced(std::string_view character) {
  if (character.size() != 1) {
    // C1 control characters, U+0080 to U+009F.
    return character.size() == 2 && static_cast<unsigned char>(character[0]) == 0xC2 &&
           static_cast<unsigned char>(character[1]) < 0xA0;
  }
  const auto c = static_cast<unsigned char>(character[0]);
  return c < 0x20 || c == 0x7F ||
         std::string_view("\"\\/:*?<>|").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string PieceNumberText(std::int64_t number) {
  char text[24];
  std::snprintf(text, sizeof text, "%03lld", static_cast<long long>(number));
  return text;
}

std::string PieceName(std::int64_t number) { return "SplitFile." + PieceNumberText(number); }

namespace {

// A piece's place in the piece list: its name, behind " + " from the second piece on.
std::string PieceListEntry(std::int64_t number) {
  return (number == 1 ? "" : std::string(kPieceSeparator)) + PieceName(number);
}

}  // namespace

std::string BatchTitle(std::string_view sourceTitle) {
  std::string title;
  std::string_view rest = sourceTitle;
  while (const auto character = platform::NextUtf8Character(rest)) {
    if (character->bytes == "%") {
      title += "%%";
      continue;
    }
    const auto encoded = character->valid && !MustBeReplaced(character->bytes)
                             ? platform::Utf8ToCp936(character->bytes)
                             : std::nullopt;
    title += encoded ? *encoded : "_";
  }
  return title;
}

std::string BuildJoinCommand(std::int64_t pieceCount, std::string_view sourceTitle) {
  std::string command(kCommandStart);
  for (std::int64_t piece = 1; piece <= pieceCount; ++piece) {
    command += PieceListEntry(piece);
  }
  command += kTitleStart;
  command += BatchTitle(sourceTitle);
  command += "\"";
  command += kLineEnd;
  command += kLastLine;
  return command;
}

void WriteJoinBatch(const platform::Folder& folder, std::string_view joinCommand) {
  platform::UnfinishedFile batch(folder, kJoinBatchName);
  try {
    batch.file().Write(std::string(joinCommand) + std::string(kLineEnd));
    batch.Finish();
  } catch (const platform::Error&) {
    // A batch file cut off in its piece list would join only some pieces, or with no output name
    // copy them onto the first one; the run is aborted, so it leaves no batch file at all. The
    // file is surely ours: it was created new.
    batch.Remove();
    throw;
  }
}

namespace {

std::string UndoubledPercent(std::string_view title) {
  std::string plain;
  for (std::size_t i = 0; i < title.size(); ++i) {
    if (title[i] == '%') {
      if (i + 1 >= title.size() || title[i + 1] != '%') {
        throw NotAJoinBatch("the title holds a single \"%\"");
      }
      ++i;
    }
    plain += title[i];
  }
  return plain;
}

}  // namespace

JoinPlan ReadJoinBatch(std::string_view bytes) {
  const std::string closing =
      std::string(kLineEnd) + std::string(kLastLine) + std::string(kLineEnd);
  const auto firstLineEnd = bytes.find(kLineEnd);
  if (firstLineEnd == std::string_view::npos || bytes.substr(firstLineEnd) != closing) {
    throw NotAJoinBatch("it is not two lines ending in \"Exit\"");
  }
  std::string_view line = bytes.substr(0, firstLineEnd);
  if (!line.starts_with(kCommandStart)) throw NotAJoinBatch("it does not start with \"Copy/b \"");
  line.remove_prefix(kCommandStart.size());

  JoinPlan plan;
  do {
    const auto number = static_cast<std::int64_t>(plan.pieceNames.size()) + 1;
    const std::string expected = PieceListEntry(number);
    if (!line.starts_with(expected)) {
      throw NotAJoinBatch("piece " + PieceNumberText(number) +
                          " is not where it belongs in the piece list");
    }
    line.remove_prefix(expected.size());
    plan.pieceNames.push_back(PieceName(number));
  } while (!line.starts_with(kTitleStart));
  line.remove_prefix(kTitleStart.size());
  if (line.empty() || line.back() != '"' ||
      line.substr(0, line.size() - 1).find('"') != std::string_view::npos) {
    throw NotAJoinBatch("the title is not one quoted name");
  }
  const auto title = platform::Cp936ToUtf8(line.substr(0, line.size() - 1));
  if (!title) throw NotAJoinBatch("the title is not valid code page 936 text");
  plan.title = UndoubledPercent(*title);
  return plan;
}

}  // namespace split
