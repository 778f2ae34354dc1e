#include "split/join_batch_reader.h"

#include <limits>

#include "split/join_batch.h"
#include "split/join_batch_form.h"
#include "system/code_page_936.h"

namespace split {

namespace {

// The batch file front to back, each step taking the exact words the writer writes.
class BatchText {
 public:
  explicit BatchText(BatchBytes& bytes) : bytes_(bytes) {}

  bool Take(std::string_view expected) {
    if (bytes_.Peek(expected.size()) != expected) return false;
    bytes_.Skip(expected.size());
    return true;
  }
  bool AtEnd() { return bytes_.Peek(1).empty(); }

  // The pieces of one copy line from `first` on, each where it belongs; the last one's number.
  std::int64_t PieceList(std::int64_t first) {
    std::int64_t piece = first;
    if (!Take(first == 1 ? PieceName(1) : std::string(kPieceSeparator) + PieceName(first))) {
      throw Misplaced(piece);
    }
    while (Take(kPieceSeparator)) {
      if (!Take(PieceName(++piece))) throw Misplaced(piece);
    }
    return piece;
  }

  // The title's bytes up to its closing quote, which is taken too.
  std::string Title() {
    const std::string_view ahead = bytes_.Peek(kLongestBatchLine + 1);
    const auto quote = ahead.find('"');
    if (quote == std::string_view::npos) throw NotAJoinBatch("the title is not one quoted name");
    std::string title(ahead.substr(0, quote));
    bytes_.Skip(quote + 1);
    return title;
  }

 private:
  static NotAJoinBatch Misplaced(std::int64_t piece) {
    return NotAJoinBatch("piece " + PieceNumberText(piece) +
                         " is not where it belongs in the piece list");
  }

  BatchBytes& bytes_;
};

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

// The output name a written title stands for. A title the writer would have written otherwise
// (a line break in it, a device name) is none of this program's.
std::string ReadTitle(const std::string& written) {
  const auto utf8 = platform::Cp936ToUtf8(written);
  if (!utf8) throw NotAJoinBatch("the title is not valid code page 936 text");
  std::string title = UndoubledPercent(*utf8);
  const std::string rewritten = BatchTitle(title);
  if (rewritten != written) {
    throw NotAJoinBatch("the title is not as this program writes it (it would write \"" +
                        platform::Cp936ToUtf8(rewritten).value_or("") + "\")");
  }
  return title;
}

}  // namespace

JoinPlan ReadJoinBatch(BatchBytes& bytes) {
  BatchText text(bytes);
  if (!text.Take(kCommandStart)) throw NotAJoinBatch("it does not start with \"Copy/b \"");
  std::int64_t lineFirst = 1;
  std::int64_t lineLast = text.PieceList(1);
  if (!text.Take(kTitleStart)) throw NotAJoinBatch("the title is not one quoted name");
  const std::string written = text.Title();
  if (!text.Take(kLineEnd)) throw NotAJoinBatch("the title is not one quoted name");

  const std::string quotedTitle = "\"" + written + "\"";
  const std::string lineEnd = std::string(kTitleStart) + written + "\"" + std::string(kLineEnd);
  const std::string lastLine = std::string(kLastLine) + std::string(kLineEnd);
  constexpr auto kNoEnd = std::numeric_limits<std::int64_t>::max();
  int line = 1;
  // How many pieces the writer puts on the line being read; only a full line has another after it.
  std::int64_t fullLine = PiecesOnLine(lineFirst, kNoEnd, written);
  while (!text.Take(lastLine)) {
    ++line;
    if (text.AtEnd()) throw NotAJoinBatch("it does not end with the line \"Exit\"");
    if (!text.Take(kCommandStart) || !text.Take(quotedTitle)) {
      throw NotAJoinBatch("line " + std::to_string(line) +
                          " is neither \"Exit\" nor a copy line onto the title");
    }
    if (lineLast - lineFirst + 1 != fullLine) {
      throw NotAJoinBatch("line " + std::to_string(line - 1) +
                          " does not hold the pieces the program puts on a line");
    }
    lineFirst = lineLast + 1;
    fullLine = PiecesOnLine(lineFirst, kNoEnd, written);
    lineLast = text.PieceList(lineFirst);
    if (!text.Take(lineEnd)) {
      throw NotAJoinBatch("line " + std::to_string(line) + " does not end with the title");
    }
    if (lineLast - lineFirst + 1 > fullLine) {
      throw NotAJoinBatch("line " + std::to_string(line) + " is longer than the program makes it");
    }
  }
  if (!text.AtEnd()) throw NotAJoinBatch("something follows the line \"Exit\"");
  return JoinPlan{.pieceCount = lineLast, .title = ReadTitle(written)};
}

JoinPlan ReadJoinBatch(std::string_view bytes) {
  BatchBytesInMemory memory(bytes);
  return ReadJoinBatch(memory);
}

}  // namespace split
