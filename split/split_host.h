#pragma once

#include <cstdint>
#include <string>

namespace platform {
class Folder;
}

namespace split {

// Where the focus goes after a refused input: the browse button or the size box.
enum class FocusTarget { BrowseButton, SizeBox };

// What the split job needs of the windows around it; the windowed program and the command line
// each supply their own.
class SplitHost {
 public:
  virtual ~SplitHost() = default;

  // A modal message box with the error icon, for a refused input.
  virtual void ShowError(const std::string& text, const std::string& title) = 0;
  virtual void MoveFocus(FocusTarget target) = 0;
  // Shows the progress window without blocking; a failure raises platform::Error.
  virtual void ShowProgress() = 0;
  // Appends one entry at the end of the status log.
  virtual void AppendStatus(const std::string& line) = 0;
  // Sets the caption of the progress window's button and of its frame.
  virtual void SetProgressCaptions(const std::string& buttonCaption,
                                   const std::string& frameCaption) = 0;
  // Processes pending window events; handlers run inside it.
  virtual void Yield() = 0;
  // Bytes of the source written so far, told just before every yield of the copy.
  virtual void ReportProgress(std::uint64_t /*done*/, std::uint64_t /*total*/) {}
  // The run's folder once its pieces and JoinFile.bat are written, before the run reports
  // success, for a host that writes more files beside them. A platform::Error raised here aborts
  // the run like any other failure.
  virtual void FolderWritten(const platform::Folder& /*folder*/, std::int32_t /*pieceCount*/) {}
};

}  // namespace split
