/*
 * Keeps entries as joined text with a table of end offsets, and tells views of them in batches.
 * After "ab" and "cde" the ends are 2 and 5, so Entry(1) reads 3 bytes from offset 2.
 */
#include "desktop/list_box_entries.h"

namespace platform {

void ListBoxEntries::Append(std::string_view utf8) {
  text_.append(utf8.data(), static_cast<qsizetype>(utf8.size()));
  // An empty entry repeats the previous end and so reads back as empty.
  ends_.push_back(static_cast<std::uint32_t>(text_.size()));
}

void ListBoxEntries::Publish() {
  // With nothing new, the range below would end before it starts.
  if (!HasUnpublished()) return;
  beginInsertRows(QModelIndex(), published_, Count() - 1);
  published_ = Count();
  endInsertRows();
}

void ListBoxEntries::Clear() {
  beginResetModel();
  text_.clear();
  ends_.clear();
  published_ = 0;
  endResetModel();
}

QString ListBoxEntries::Entry(int row) const {
  const std::uint32_t begin = row == 0 ? 0 : ends_[row - 1];
  return QString::fromUtf8(text_.constData() + begin, ends_[row] - begin);
}

int ListBoxEntries::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : published_;
}

QVariant ListBoxEntries::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= published_) return {};
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return Entry(index.row());
  return {};
}

}  // namespace platform
