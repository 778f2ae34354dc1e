#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// The entries of a list box, kept as one run of UTF-8 text and where each entry ends: a log of a
// hundred thousand lines costs a few megabytes, not an object per line. Entries are added one by
// one and removed all at once.
//
// An entry is stored at once, but the views learn of it (the model's rows grow) only when the
// entries are published: telling every view and selection of each row as it comes would cost
// more than storing it, for rows that no one sees before the next frame.
class ListBoxEntries : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  void Append(std::string_view utf8);
  // Makes the entries appended since the last time rows of the model.
  void Publish();
  // Removes every entry, published or not.
  void Clear();
  // Every entry, published or not.
  int Count() const { return static_cast<int>(ends_.size()); }
  bool HasUnpublished() const { return published_ < Count(); }
  QString Entry(int row) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  QByteArray text_;
  std::vector<std::uint32_t> ends_;  // entry k is text_[ends_[k - 1], ends_[k])
  int published_ = 0;                // the model's rows
};

}  // namespace platform
