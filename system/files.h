#pragma once

#include <time.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// File services of the platform: the directory search, folders, and binary files opened by the
// split job. Every failure is raised as platform::Error naming the file and the system's reason.
namespace platform {

class Folder;

// What tells one version of a file from another: its length and the times of its last change of
// content and of status. A file that is written to, truncated or replaced in place shows another.
struct FileStamp {
  std::uint64_t length = 0;
  timespec modified{};
  timespec changed{};

  bool operator==(const FileStamp& other) const;
};

// The directory search for an ordinary file: true for a regular file (a symbolic link to one
// counts), a dot file too, as on Linux it is a file like any other; folders, devices, FIFOs and
// sockets are not found. Never opens the path, so a FIFO cannot hang the caller.
bool IsOrdinaryFile(const std::string& path);

// True when `path` names a folder (a symbolic link to one counts); a plain file does not.
bool FolderExists(const std::string& path);

// Creates one folder, whose parent must exist, and answers true; answers false, creating nothing,
// when a folder of that name is already there: another copy of the program may have made it
// since this one looked. A plain file in the way is raised as an error.
bool CreateFolderUnlessTaken(const std::string& path);

// An open file descriptor, closed when the object goes away.
class File {
 public:
  // Opens an existing regular file read-only. Never blocks on a FIFO: anything but a regular file
  // is refused as not found. A regular file whose holder keeps a lease on it (as Samba does for
  // its oplocks) is waited for, as cat waits, until the holder lets go.
  static File OpenForReading(const std::string& path);
  // The same for a file in `folder`, never through a symbolic link: one at the file's name is
  // refused, as a folder or a device is.
  static File OpenForReadingIn(const Folder& folder, const std::string& name);
  // Creates a new file in `folder` for writing, and for reading back what was written; an
  // existing file of that name is never overwritten. A symbolic link at the name counts as a file
  // already there, so the bytes never go where the link points.
  static File CreateNewIn(const Folder& folder, const std::string& name);
  // The same file with no name yet (O_TMPFILE), shown as `name` in messages, to be named once it
  // is written: it never shows in the folder cut off, and its creation does not hold the
  // folder's lock. None when the folder's file system makes no such files (vfat) or any other
  // failure: the caller then creates the file by its name, and that creation tells the reason.
  static std::optional<File> CreateUnnamedIn(const Folder& folder, const std::string& name);
  // Gives a file from CreateUnnamedIn the name `name` in `folder`, never replacing a file that
  // is there. False, naming nothing, when it cannot: the name is taken, or neither the kernel
  // nor /proc lets the file be reached. The descriptor's own link is tried while
  // `descriptorLinkable` holds, and the flag cleared when the kernel refuses it, so that the
  // files named after it go through /proc at once.
  bool NameIn(const Folder& folder, const std::string& name,
              std::atomic<bool>& descriptorLinkable) const;

  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();

  const std::string& path() const { return path_; }
  // Names the file `path` in messages from now on: a temporary is told by what it is to become.
  void ShowAs(std::string path) { path_ = std::move(path); }
  bool is_open() const { return fd_ >= 0; }
  int descriptor() const { return fd_; }

  std::uint64_t Length() const;
  // The length the file had when it was opened for reading, from the status the opening took
  // anyway: a caller that opens many small files saves a system call on each.
  std::uint64_t LengthWhenOpened() const { return lengthWhenOpened_; }
  // Whether the file had fewer blocks than its length needs when it was opened: holes, which a
  // copy need not read. A file opened for writing says false.
  bool SparseWhenOpened() const { return sparseWhenOpened_; }
  // Raises an error when the file was removed since it was opened or no longer reaches `end`
  // bytes, so that nothing is read from a file that is going away.
  void EnsureReaches(std::uint64_t end) const;
  FileStamp Stamp() const;
  // Reads up to `size` bytes at `offset` into `buffer`: how many there were, 0 at the file's
  // end. A failure to read raises platform::Error naming the file.
  std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size) const;
  // Whether a read at `offset` finds a byte: a file whose length says less than it holds (those
  // of /proc say 0) has bytes past its end.
  bool HasBytesAt(std::uint64_t offset) const;
  // Writes all of `bytes` at the current position.
  void Write(std::string_view bytes);
  // Has the kernel start writing `length` bytes from `offset` (0: to the end) to the disk, without
  // waiting for them, so that a later sync finds them written. Only a hint: a file system that
  // cannot take it is left to write them back in its own time.
  void StartWriteBack(std::uint64_t offset, std::uint64_t length) const;
  // Waits until the file's bytes, and what is needed to read them back, are on the disk.
  void SyncData();
  // Closes the file, reporting a failure that only shows at close (a full disk over NFS).
  void Close();

 private:
  File(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  static File Checked(int fd, const std::string& path);
  int fd_ = -1;
  std::string path_;
  std::uint64_t lengthWhenOpened_ = 0;
  bool sparseWhenOpened_ = false;
};

// Piece copies go in blocks of this size, so memory stays bounded and the caller can keep its
// windows live between blocks.
inline constexpr std::uint64_t kCopyBlockSize = 4u << 20;

// One step of a copy: `length` bytes ending `end` bytes into the range. A hole of the source
// became a hole of the target: nothing was read or written there.
struct CopiedBlock {
  std::uint64_t end = 0;
  std::uint64_t length = 0;
  bool hole = false;
};

// Copies `length` bytes starting at `offset` of `source` to the current position of `target`,
// in-kernel where the file systems allow it and through one bounded buffer otherwise. The
// source's holes are skipped over in the target, which ends up at least as long as the copy.
// Calls `betweenBlocks` after every block but the last, which it returns. A source that ends
// early raises "Input past end of file"; nothing is ever padded.
CopiedBlock CopyRange(const File& source, std::uint64_t offset, std::uint64_t length, File& target,
                      const std::function<void(const CopiedBlock& done)>& betweenBlocks = {});

// The last component of a path ("a.zip" of "/x/a.zip").
std::string FileNameOf(std::string_view path);

}  // namespace platform
