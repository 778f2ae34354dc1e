#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// The entries of a list box, kept as one run of UTF-8 text and where each entry ends: a log of a
// hundred thousand lines costs a few megabytes, not an object per line. Entries are only added.
class ListBoxEntries : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  void Append(std::string_view utf8);
  int Count() const { return static_cast<int>(ends_.size()); }
  QString Entry(int row) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  QByteArray text_;
  std::vector<std::uint32_t> ends_;  // entry k is text_[ends_[k - 1], ends_[k])
};

}  // namespace platform
