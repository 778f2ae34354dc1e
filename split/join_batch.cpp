#include "split/join_batch.h"

#include <strings.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <vector>

#include "split/join_batch_form.h"
#include "system/bounded_writer.h"
#include "system/code_page_936.h"
#include "system/error.h"
#include "system/files.h"
#include "system/published_file.h"

namespace split {

namespace {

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

// The interpreter sends a copy whose destination is named like a device into that device, with
// or without an extension, and with spaces after the name: "nul.txt" and "nul .txt" are NUL.
bool NamesADevice(std::string_view title) {
  static constexpr std::array<std::string_view, 6> kDevices = {"CON", "PRN",    "AUX",
                                                               "NUL", "CONIN$", "CONOUT$"};
  static constexpr std::array<std::string_view, 2> kNumberedDevices = {"COM", "LPT"};
  std::string name(title.substr(0, title.find('.')));
  name.erase(name.find_last_not_of(' ') + 1);
  for (const std::string_view device : kDevices) {
    if (::strcasecmp(name.c_str(), std::string(device).c_str()) == 0) return true;
  }
  for (const std::string_view device : kNumberedDevices) {
    if (name.size() == 4 && ::strncasecmp(name.c_str(), device.data(), 3) == 0 && name[3] >= '1' &&
        name[3] <= '9') {
      return true;
    }
  }
  return false;
}

// The interpreter would copy onto a file of the folder itself: the batch file, which it reads
// on after each line and would then run the joined bytes as commands, or a piece it copies from.
// It compares names without regard to case and drops trailing dots and spaces.
bool NamesAFileOfTheFolder(std::string_view title) {
  const auto end = title.find_last_not_of(". ");
  const std::string name(title.substr(0, end == std::string_view::npos ? 0 : end + 1));
  if (::strcasecmp(name.c_str(), kJoinBatchName) == 0) return true;
  if (name.size() <= kPieceNameStart.size() ||
      ::strncasecmp(name.c_str(), kPieceNameStart.data(), kPieceNameStart.size()) != 0) {
    return false;
  }
  return name.find_first_not_of("0123456789", kPieceNameStart.size()) == std::string::npos;
}

bool IsOnlyDotsAndSpaces(std::string_view title) {
  return title.find_first_not_of(". ") == std::string_view::npos;
}

// A title that the interpreter would not take for a file of its own gets a leading "_". Empty or
// only dots and spaces, it names the folder itself once Windows drops the trailing dots and
// spaces ("." and ".." on Linux too).
bool NeedsALeadingUnderscore(std::string_view title) {
  return IsOnlyDotsAndSpaces(title) || NamesADevice(title) || NamesAFileOfTheFolder(title);
}

// The longest file name Linux takes, in bytes.
constexpr std::size_t kLongestFileName = 255;

// One character of the title: its bytes in the batch file, and what it is in the name that join
// gives the joined file (UTF-8, "%" single).
struct TitleCharacter {
  std::string written;
  std::string name;
};

// The character in code page 936, or nothing when code page 936 cannot hold it. iconv drops some
// characters without a word (the tag characters U+E0000 to U+E007F), so only one that reads back
// as itself counts.
std::optional<std::string> InCodePage936(std::string_view character) {
  auto encoded = platform::Utf8ToCp936(character);
  if (!encoded || encoded->empty() || platform::Cp936ToUtf8(*encoded) != character) {
    return std::nullopt;
  }
  return encoded;
}

TitleCharacter WrittenCharacter(const platform::Utf8Character& character) {
  if (character.bytes == "%") return {"%%", "%"};
  if (character.valid && !MustBeReplaced(character.bytes)) {
    if (auto encoded = InCodePage936(character.bytes)) {
      return {std::move(*encoded), std::string(character.bytes)};
    }
  }
  return {"_", "_"};
}

std::string Written(const std::vector<TitleCharacter>& title) {
  std::string written;
  for (const auto& character : title) written += character.written;
  return written;
}

// Takes whole characters off the end of the name part before the last dot, keeping its first
// character, and only when that is not enough off the end of the extension, until the joined
// file's name is one that Linux takes.
void ShortenToAFileName(std::vector<TitleCharacter>& title) {
  std::size_t bytes = 0;
  for (const auto& character : title) bytes += character.name.size();
  if (bytes <= kLongestFileName) return;
  std::size_t nameEnd = title.size();
  for (std::size_t i = title.size(); i-- > 0;) {
    if (title[i].written == ".") {
      nameEnd = i;
      break;
    }
  }
  std::size_t cut = nameEnd;
  while (bytes > kLongestFileName && cut > 1) bytes -= title[--cut].name.size();
  title.erase(title.begin() + static_cast<std::ptrdiff_t>(cut),
              title.begin() + static_cast<std::ptrdiff_t>(nameEnd));
  while (bytes > kLongestFileName) {
    bytes -= title.back().name.size();
    title.pop_back();
  }
}

std::size_t PieceNameLength(std::int64_t number) {
  std::size_t digits = 1;
  for (std::int64_t rest = number / 10; rest > 0; rest /= 10) ++digits;
  return kPieceNameStart.size() + (digits < 3 ? 3 : digits);
}

}  // namespace

std::string PieceNumberText(std::int64_t number) {
  char text[24];
  std::snprintf(text, sizeof text, "%03lld", static_cast<long long>(number));
  return text;
}

std::string PieceName(std::int64_t number) {
  return std::string(kPieceNameStart) + PieceNumberText(number);
}

namespace {

// The title's characters as the rules leave them: shortened to a file name, with a leading "_"
// where one is needed.
std::vector<TitleCharacter> TitleOf(std::string_view sourceTitle) {
  std::vector<TitleCharacter> title;
  std::string_view rest = sourceTitle;
  while (const auto character = platform::NextUtf8Character(rest)) {
    title.push_back(WrittenCharacter(*character));
  }
  // The rules judge the bytes that are written. A name shortened to fit may need the leading
  // "_" only then, and one that has it keeps it through the shortening, so twice is enough.
  ShortenToAFileName(title);
  if (NeedsALeadingUnderscore(Written(title))) {
    title.insert(title.begin(), TitleCharacter{"_", "_"});
    ShortenToAFileName(title);
  }
  return title;
}

}  // namespace

std::string BatchTitle(std::string_view sourceTitle) { return Written(TitleOf(sourceTitle)); }

std::string JoinedName(std::string_view sourceTitle) {
  std::string name;
  for (const auto& character : TitleOf(sourceTitle)) name += character.name;
  return name;
}

std::int64_t PiecesOnLine(std::int64_t firstPiece, std::int64_t lastPiece,
                          std::string_view batchTitle) {
  const std::size_t quotedTitle = batchTitle.size() + 2;
  std::size_t length = kCommandStart.size() + kTitleStart.size() + quotedTitle - 1;
  if (firstPiece > 1) length += quotedTitle;
  std::int64_t piece = firstPiece;
  do {
    length += (piece > 1 ? kPieceSeparator.size() : 0) + PieceNameLength(piece);
    ++piece;
  } while (piece <= lastPiece &&
           length + kPieceSeparator.size() + PieceNameLength(piece) <= kLongestBatchLine);
  return piece - firstPiece;
}

namespace {

// Hands the join command to `emit` part by part, in order, as it is made, so that a writer can
// pass it on without ever holding the whole list of a million pieces.
template <typename Emit>
void ProduceJoinCommand(std::int64_t pieceCount, std::string_view sourceTitle, Emit&& emit) {
  const std::string title = BatchTitle(sourceTitle);
  for (std::int64_t first = 1; first <= pieceCount;) {
    const std::int64_t last = first + PiecesOnLine(first, pieceCount, title) - 1;
    emit(kCommandStart);
    if (first > 1) {
      emit("\"");
      emit(title);
      emit("\"");
    }
    for (std::int64_t piece = first; piece <= last; ++piece) {
      if (piece > 1) emit(kPieceSeparator);
      emit(kPieceNameStart);
      emit(PieceNumberText(piece));
    }
    emit(kTitleStart);
    emit(title);
    emit("\"");
    emit(kLineEnd);
    first = last + 1;
  }
  emit(kLastLine);
}

}  // namespace

std::string BuildJoinCommand(std::int64_t pieceCount, std::string_view sourceTitle) {
  std::string command;
  ProduceJoinCommand(pieceCount, sourceTitle, [&](std::string_view part) { command += part; });
  return command;
}

// The file is written under a temporary name, which the split changes to its own only when it is
// whole and on the disk: a batch file cut off in its piece list would join only some pieces, or
// with no output name copy them onto the first one. A failure or an ending signal takes the
// temporary away.
void WriteJoinBatch(platform::PublishedFile& batch, std::int64_t pieceCount,
                    std::string_view sourceTitle) {
  platform::BoundedWriter writer(batch.file());
  ProduceJoinCommand(pieceCount, sourceTitle, [&](std::string_view part) { writer.Add(part); });
  writer.Add(kLineEnd);
  writer.Flush();
  batch.CloseUnsynced();
}

}  // namespace split
