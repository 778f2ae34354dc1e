#include "platform/list_box.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace platform {

namespace {

constexpr int kTextMargin = 2;
constexpr qsizetype kMostLaidOutRows = 1000;  // a few screens of rows, laid out once each

// Draws an entry on its one row, its line breaks shown as spaces. Each row's text is laid out once
// and kept, as the whole list repaints every time an entry comes.
class OneRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    const QWidget* view = option.widget;
    QStyle* style = view != nullptr ? view->style() : QApplication::style();
    row.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &row, painter, view);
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

 private:
  const QStaticText& LaidOut(const QString& entry, const QFont& font) const {
    if (font != font_) {
      laidOut_.clear();
      font_ = font;
    }
    auto found = laidOut_.find(entry);
    if (found != laidOut_.end()) return *found;
    if (laidOut_.size() >= kMostLaidOutRows) laidOut_.clear();
    QString line = entry;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ');
    QStaticText text(line);
    text.setTextFormat(Qt::PlainText);
    text.prepare(QTransform(), font);
    return *laidOut_.insert(entry, text);
  }

  mutable QHash<QString, QStaticText> laidOut_;
  mutable QFont font_;  // the font laidOut_ was laid out in
};

}  // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  // Rows of one height are placed without measuring every entry again.
  setUniformItemSizes(true);
  setItemDelegate(new OneRowDelegate(this));
  // Opaque, so a new entry repaints the list alone and not the window behind it.
  setAutoFillBackground(true);
}

bool ListBox::viewportEvent(QEvent* event) {
  // A new entry drops the list's layout until a timer redoes it; a paint that came first would
  // show the list empty, and a run that adds an entry after every piece can keep the timer from
  // ever coming first.
  if (event->type() == QEvent::Paint) executeDelayedItemsLayout();
  return QListWidget::viewportEvent(event);
}

}  // namespace platform
