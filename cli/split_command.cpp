#include <getopt.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/pieces_argument.h"
#include "cli/size_argument.h"
#include "cli/standard_output.h"
#include "cli/terminal_progress.h"
#include "cli/usage.h"
#include "join/checksums.h"
#include "split/join_batch.h"
#include "split/split_job.h"
#include "system/error.h"
#include "system/files.h"

namespace cli {

namespace {

// The split job's surroundings on a terminal: status lines on standard output as they come,
// refusals on standard error, and the byte progress on standard error when it is a terminal.
// With `checksumsJoinedName` set, SHA256SUMS of the pieces and of the file they join into, under
// that name, is written beside them before JoinFile.bat.
class ConsoleHost : public split::SplitHost {
 public:
  explicit ConsoleHost(std::optional<std::string> checksumsJoinedName)
      : checksumsJoinedName_(std::move(checksumsJoinedName)) {}

  // The description of the error that aborted the run, for the one-line message.
  const std::string& abortReason() const { return abortReason_; }

  void Refused(split::Refusal reason) override {
    progress_.Clear();
    std::fprintf(stderr, "%s\n", split::RefusalText(reason));
  }
  void RunStarting() override {}
  void AppendStatus(const std::string& line) override {
    progress_.Clear();
    std::string printable = line;
    for (auto at = printable.find("\r\n"); at != std::string::npos;
         at = printable.find("\r\n", at)) {
      printable.erase(at, 1);
    }
    std::fprintf(stdout, "%s\n", printable.c_str());
    FlushStandardOutput();
  }
  void Yield() override {}
  void ReportProgress(std::uint64_t done, std::uint64_t total) override {
    progress_.Update(done, total);
  }
  // The pieces are hashed on the other cores as they come, while the next ones are copied.
  void PieceWritten(const platform::Folder& folder, std::int32_t number) override {
    if (checksumsJoinedName_) SumsFor(folder).PieceWritten(number);
  }
  // The list goes to the disk in the run's one wait for the pieces, and gets its name after it.
  void AllPiecesWritten(const platform::Folder& folder, std::int32_t) override {
    if (checksumsJoinedName_) SumsFor(folder).Finish(*checksumsJoinedName_, [] {});
  }
  void PiecesOnDisk(const platform::Folder& folder, std::int32_t) override {
    if (!checksumsJoinedName_) return;
    SumsFor(folder).Publish();
    sums_.reset();
  }
  void Completed() override {}
  void Aborted(const platform::Error& cause) override {
    sums_.reset();  // no list of a run that did not complete
    abortReason_ = cause.description();
  }

 private:
  // The run's list, begun with its first piece.
  join::ChecksumsInStep& SumsFor(const platform::Folder& folder) {
    if (!sums_) sums_.emplace(folder);
    return *sums_;
  }

  TerminalProgress progress_{stderr};
  std::optional<std::string> checksumsJoinedName_;
  std::optional<join::ChecksumsInStep> sums_;
  std::string abortReason_;
};

int RefuseUsage() { return ExitWith(kExitRefused, std::string("usage: ") + kSplitSynopsis); }

// The folder as an absolute path without a trailing separator (but "/" itself), so that the
// status lines name the real place of the pieces.
std::string AbsoluteFolder(const std::string& folder) {
  std::string path = std::filesystem::absolute(folder).lexically_normal().string();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

int RunSplitCommand(int argc, char** argv) {
  static const option kOptions[] = {{"into", required_argument, nullptr, 'i'},
                                    {"pieces", required_argument, nullptr, 'p'},
                                    {"checksum", no_argument, nullptr, 'c'},
                                    {"help", no_argument, nullptr, 'h'},
                                    {nullptr, 0, nullptr, 0}};
  std::string into = ".";
  std::optional<std::string> pieces;
  bool checksum = false;
  optind = 0;
  for (int option; (option = ::getopt_long(argc, argv, "+h", kOptions, nullptr)) != -1;) {
    switch (option) {
      case 'i': into = optarg; break;
      case 'p': pieces = optarg; break;
      case 'c': checksum = true; break;
      case 'h': return PrintUsage(kSplitUsage);
      default: return RefuseUsage();
    }
  }
  const int positional = argc - optind;
  if (pieces && (positional == 2 || positional == 3)) {
    return ExitWith(kExitRefused, "--pieces and SIZE each set the size of the pieces; give one");
  }
  if (positional != (pieces ? 1 : 2) && positional != (pieces ? 1 : 3)) return RefuseUsage();

  split::SplitRequest request;
  request.sourcePath = argv[optind];
  request.sourceTitle = platform::FileNameOf(request.sourcePath);
  const SizeReading size =
      pieces ? ReadPiecesArgument(*pieces, request.sourcePath)
             : ReadSizeArgument(argv[optind + 1], positional == 3
                                                      ? std::optional<std::string>(argv[optind + 2])
                                                      : std::nullopt);
  if (!size.size) return ExitWith(kExitRefused, size.refusal);
  request.pieceSize = *size.size;
  request.destinationParent = AbsoluteFolder(into);

  // The name join gives the joined file, which Windows and code page 936 leave as the source's
  // only where they can.
  const std::string joinedName = split::JoinedName(request.sourceTitle);
  ConsoleHost host(checksum ? std::optional(joinedName) : std::nullopt);
  split::SplitJob job(host);
  switch (job.Run(request)) {
    case split::SplitOutcome::Completed: {
      // No status line tells a name that differs from the source's; this one line does.
      if (joinedName == request.sourceTitle) return kExitDone;
      return ExitWith(kExitDone, "JoinFile.bat names the joined file \"" + joinedName + "\"");
    }
    case split::SplitOutcome::Refused: return kExitRefused;
    default: return ExitWith(kExitFailed, "split aborted: " + host.abortReason());
  }
}

}  // namespace cli
