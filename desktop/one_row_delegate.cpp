/*
 * Paints a list entry in two layers: the style draws the row without its text, then the entry's
 * prepared text goes on top. That text comes from a cache keyed by the raw entry and good for one
 * font at a time. Size hints go through the style and leave the cache alone.
 */
#include "desktop/one_row_delegate.h"

#include <QApplication>
#include <QPainter>

namespace platform {

namespace {

constexpr int kTextMargin = 2;
constexpr qsizetype kMostLaidOutRows = 1000;  // a few screens of rows, laid out once each

// The pair is replaced first, so "a\r\nb" becomes "a b", with one space and no carriage return
// left over.
QString OnOneRow(QString entry) {
  return entry.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ');
}

QStyle* StyleOf(const QStyleOptionViewItem& option) {
  return option.widget != nullptr ? option.widget->style() : QApplication::style();
}

}  // namespace

void OneRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
  QStyleOptionViewItem row = option;
  initStyleOption(&row, index);
  row.text.clear();
  StyleOf(option)->drawControl(QStyle::CE_ItemViewItem, &row, painter, option.widget);
  const bool selected = option.state & QStyle::State_Selected;
  painter->save();
  painter->setFont(option.font);
  painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
  const QStaticText& text = LaidOut(index.data(Qt::DisplayRole).toString(), option.font);
  const int top = option.rect.top() + (option.rect.height() - option.fontMetrics.height()) / 2;
  painter->setClipRect(option.rect);
  painter->drawStaticText(option.rect.left() + kTextMargin, top, text);
  painter->restore();
}

QSize OneRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem row = option;
  initStyleOption(&row, index);
  row.text = OnOneRow(row.text);
  return StyleOf(option)->sizeFromContents(QStyle::CT_ItemViewItem, &row, QSize(), option.widget);
}

// The reference points into the hash and holds only until the next call, which may clear or rehash
// it.
const QStaticText& OneRowDelegate::LaidOut(const QString& entry, const QFont& font) const {
  if (font != font_) {
    laidOut_.clear();
    font_ = font;
  }
  auto found = laidOut_.find(entry);
  if (found != laidOut_.end()) return *found;
  if (laidOut_.size() >= kMostLaidOutRows) laidOut_.clear();
  QStaticText text(OnOneRow(entry));
  // Without this, Qt could take an entry such as "<b>x</b>" for rich text and lose its tags.
  text.setTextFormat(Qt::PlainText);
  text.prepare(QTransform(), font);
  return *laidOut_.insert(entry, text);
}

}  // namespace platform
