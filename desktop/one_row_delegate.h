#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace platform {

// Draws an entry on its one row, its line breaks shown as spaces. Each row's text is laid out once
// and kept, as the rows in view paint again whenever the list does.
class OneRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  // The size of the entry's text on one row.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  const QStaticText& LaidOut(const QString& entry, const QFont& font) const;

  mutable QHash<QString, QStaticText> laidOut_;
  mutable QFont font_;  // the font laidOut_ was laid out in
};

}  // namespace platform
