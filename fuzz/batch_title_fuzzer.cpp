// The join command holds its source title as one quoted file name in code page 936: two lines
// while the piece list fits on one, else copy lines that each name the title as the destination
// and stay within the interpreter's line length. It reads back as the same pieces and that name.
#include <cctype>
#include <string>
#include <vector>

#include "fuzz/checks.h"
#include "join/join_plan.h"
#include "split/join_batch.h"
#include "split/join_batch_reader.h"
#include "system/code_page_936.h"

namespace fuzz {

namespace {

// Mostly a few pieces, since the title is what varies here; now and then enough pieces for
// several copy lines.
std::int64_t PieceCountFor(unsigned char pick) {
  return pick < 0xF0 ? 1 + pick % 16 : 300 + (pick - 0xF0) * 150;
}

// The lines of the file without their CR LF ends.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r') {
      Require(i + 1 < bytes.size() && bytes[i + 1] == '\n', "no CR stands alone");
      lines.push_back(line);
      line.clear();
      ++i;
    } else {
      Require(bytes[i] != '\n', "no LF stands alone");
      line += bytes[i];
    }
  }
  Require(line.empty(), "the last line ends with CR LF");
  return lines;
}

// How many pieces a copy line's list names, from `first` on and in order; 0 when it is not such
// a list.
std::int64_t PiecesNamed(std::string_view list, std::int64_t first) {
  std::int64_t piece = first;
  std::string next = (first == 1 ? "" : " + ") + split::PieceName(first);
  while (list.starts_with(next)) {
    list.remove_prefix(next.size());
    next = " + " + split::PieceName(++piece);
  }
  return list.empty() ? piece - first : 0;
}

// Every copy line names the pieces after the last line's and the title as its destination; the
// lines after the first start from the title, which the lines before made. A line is as full as
// the line length allows, and more than one line is used only when the pieces need it.
void CheckCopyLines(const std::vector<std::string>& lines, std::int64_t pieceCount,
                    const std::string& title) {
  Require(lines.size() >= 2 && lines.back() == "Exit", "the last line is \"Exit\"");
  const std::string quoted = "\"" + title + "\"";
  const std::string tail = "  " + quoted;
  std::int64_t first = 1;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::string head = i == 0 ? "Copy/b " : "Copy/b " + quoted;
    const std::string& line = lines[i];
    Require(
        line.starts_with(head) && line.ends_with(tail) && line.size() > head.size() + tail.size(),
        "a copy line copies pieces into the quoted title");
    const std::int64_t named = PiecesNamed(
        std::string_view(line).substr(head.size(), line.size() - head.size() - tail.size()), first);
    Require(named > 0, "a copy line names the next pieces in order");
    Require(line.size() <= split::kLongestBatchLine || named == 1,
            "a line stays within the interpreter's line length");
    first += named;
    if (i + 2 < lines.size()) {
      Require(line.size() + 3 + split::PieceName(first).size() > split::kLongestBatchLine,
              "a line is followed by another only when it is full");
    }
  }
  Require(first == pieceCount + 1, "the copy lines name every piece");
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

// The name part before the first dot, without the spaces after it, is none of the interpreter's
// devices.
bool NamesADevice(const std::string& title) {
  std::string name = title.substr(0, title.find('.'));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (name == "CON" || name == "PRN" || name == "AUX" || name == "NUL" || name == "CONIN$" ||
      name == "CONOUT$") {
    return true;
  }
  return name.size() == 4 && (name.starts_with("COM") || name.starts_with("LPT")) &&
         name[3] >= '1' && name[3] <= '9';
}

// The name, without regard to case and to trailing dots and spaces, is not the batch file's nor
// a piece's.
bool NamesAFileOfTheFolder(const std::string& title) {
  std::string name = title;
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (name == "JOINFILE.BAT") return true;
  return name.size() > 10 && name.starts_with("SPLITFILE.") &&
         name.find_first_not_of("0123456789", 10) == std::string::npos;
}

// Empty or only dots and spaces, the name would be the folder's own once Windows drops its
// trailing dots and spaces.
bool NamesTheFolder(const std::string& title) {
  return title.find_first_not_of(". ") == std::string::npos;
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

// Whether the title read back holds one character for each character of the source title: that
// one, or "_" where the batch file could not hold it.
bool KeepsEveryCharacter(std::string_view sourceTitle, std::string_view readBack) {
  std::string_view source = sourceTitle;
  std::string_view back = readBack;
  while (const auto original = platform::NextUtf8Character(source)) {
    const auto kept = platform::NextUtf8Character(back);
    if (!kept || (kept->bytes != original->bytes && kept->bytes != "_")) return false;
  }
  return back.empty();
}

// Whether the characters of the title read back come, in order, from the source title, each as
// itself or as "_": what is left of a name shortened to fit.
bool KeepsCharactersInOrder(std::string_view sourceTitle, std::string_view readBack) {
  std::string_view source = sourceTitle;
  std::string_view back = readBack;
  while (const auto kept = platform::NextUtf8Character(back)) {
    bool found = false;
    while (const auto original = platform::NextUtf8Character(source)) {
      if (kept->bytes == original->bytes || kept->bytes == "_") {
        found = true;
        break;
      }
    }
    if (!found) return false;
  }
  return true;
}

// The longest file name Linux takes, and the shortest that a name shortened to it can be: whole
// characters come off until it fits, and a character is at most 4 bytes.
constexpr std::size_t kLongestFileName = 255;
constexpr std::size_t kShortestShortenedName = kLongestFileName - 3;

// The title read back is the source title with its characters kept or replaced, and with one
// "_" before it only where it would otherwise name a device, a file of the folder or the folder
// itself; a name too long for Linux once so written keeps its characters in order, shortened
// to fit.
void CheckReadBackTitle(std::string_view sourceTitle, const std::string& readBack) {
  Require(readBack.size() <= kLongestFileName, "the title read back is a name Linux takes");
  const bool guarded = readBack.starts_with("_") && (NamesADevice(readBack.substr(1)) ||
                                                     NamesAFileOfTheFolder(readBack.substr(1)) ||
                                                     NamesTheFolder(readBack.substr(1)));
  const bool shortened =
      readBack.size() >= kShortestShortenedName &&
      (KeepsCharactersInOrder(sourceTitle, readBack) ||
       (readBack.starts_with("_") && KeepsCharactersInOrder(sourceTitle, readBack.substr(1))));
  Require(KeepsEveryCharacter(sourceTitle, readBack) ||
              (guarded && KeepsEveryCharacter(sourceTitle, readBack.substr(1))) || shortened,
          "each character of the title comes back as itself or as \"_\", and none is added "
          "but the one that keeps it from naming a device, a file of the folder or the folder; "
          "only a name too long for Linux loses characters");
}

}  // namespace

void CheckBatchTitle(std::string_view input) {
  if (input.empty()) return;
  const std::int64_t pieceCount = PieceCountFor(static_cast<unsigned char>(input[0]));
  const std::string_view sourceTitle = input.substr(1);

  const std::string bytes = split::BuildJoinCommand(pieceCount, sourceTitle) + "\r\n";
  const std::string title = split::BatchTitle(sourceTitle);
  Require(title.find('"') == std::string::npos, "the title holds no quote");
  CheckCopyLines(Lines(bytes), pieceCount, title);
  Require(!NamesADevice(title) && !NamesAFileOfTheFolder(title) && !NamesTheFolder(title),
          "the title names no device, no file of the folder and not the folder itself");
  Require(PercentsComeInPairs(title), "every \"%\" of the title is doubled");
  const auto titleUtf8 = platform::Cp936ToUtf8(title);
  Require(titleUtf8.has_value(), "the title is valid code page 936");
  CheckTitleCharacters(*titleUtf8);

  const split::JoinPlan plan = split::ReadJoinBatch(bytes);
  Require(plan.pieceCount == pieceCount, "the command reads back as its pieces");
  CheckReadBackTitle(sourceTitle, plan.title);
  Require(split::JoinedName(sourceTitle) == plan.title,
          "the joined file's name is the title as join reads it back");

  const join::JoinPlanReading reading = join::ReadJoinPlan(bytes, "JoinFile.bat", false);
  Require(reading.plan.has_value(), "join takes every title split writes as the output file");
  if (reading.plan) {
    Require(reading.plan->pieceCount == plan.pieceCount && reading.plan->title == plan.title,
            "join acts on the plan the batch file holds");
  }
}

}  // namespace fuzz
