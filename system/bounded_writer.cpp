#include "system/bounded_writer.h"

namespace platform {

BoundedWriter::BoundedWriter(File& file) : file_(file) { buffer_.reserve(kBufferSize); }

void BoundedWriter::Add(std::string_view part) {
  if (buffer_.size() + part.size() > kBufferSize) Flush();
  // A part longer than the whole buffer goes out at once rather than grow it.
  if (part.size() > kBufferSize) {
    file_.Write(part);
    return;
  }
  buffer_ += part;
}

void BoundedWriter::Flush() {
  file_.Write(buffer_);
  buffer_.clear();
}

}  // namespace platform
