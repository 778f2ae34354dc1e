/*
 * Shows a single-selection list whose rows all have one height, so a row's place is its number
 * times that height, less the scroll offset. AddEntry stores an entry in the model at once, and
 * ShowAddedEntries, called directly or by a one-shot timer, publishes the waiting entries as rows.
 * The scroll bar's value is the number of the top row, which painting, hit testing and selection
 * turn into pixels through RowHeight. That height is cached, so whatever changes it must set it
 * back to 0 before the geometry is worked out again.
 */
#include "desktop/list_box.h"

#include <QCursor>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "desktop/list_box_entries.h"
#include "desktop/one_row_delegate.h"
#include "desktop/scroll_bar.h"

namespace platform {

namespace {

constexpr int kUsualFrameMilliseconds = 16;  // a 60 Hz screen, when the screen does not say

}  // namespace

ListBox::ListBox(QWidget* parent) : QListView(parent), entries_(new ListBoxEntries(this)) {
  setItemDelegate(new OneRowDelegate(this));
  setModel(entries_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBar(new ScrollBar(Qt::Vertical, this));
  // Opaque, so a new entry repaints the list alone and not the window behind it.
  setAutoFillBackground(true);
  // One shot serves all entries added before it fires; a later AddEntry arms it again.
  nextFrame_.setSingleShot(true);
  connect(&nextFrame_, &QTimer::timeout, this, &ListBox::ShowAddedEntries);
}

ListBox::~ListBox() = default;

// The list tells its view of new entries once a frame, so a person watches the first screenful
// fill and then the scroll bar move. Two entries are shown at the next turn of the event loop
// without waiting for the frame: the first, and the one that fills the last row in view, so the
// screen is never left showing a part of what the list could hold.
void ListBox::AddEntry(std::string_view utf8) {
  // Stored before the signal goes out, so a receiver can already read the entry by its number,
  // though it may not be a row yet.
  entries_->Append(utf8);
  emit EntryAdded(count() - 1);
  // Counted from the stored entries, not the published rows. With rows of 20 in an unscrolled view
  // of 100, the fifth entry has its top at 80 and fills the view; the sixth starts at 100, out of
  // sight.
  const int rowTop = (count() - 1) * RowHeight() - verticalOffset();
  const bool fillsTheView =
      rowTop < viewport()->height() && rowTop + RowHeight() >= viewport()->height();
  if (count() == 1 || fillsTheView || !lastShown_.isValid() ||
      lastShown_.hasExpired(frameMilliseconds_)) {
    ShowAddedEntries();
  } else if (!nextFrame_.isActive()) {
    // Waits only for the rest of the frame: 5 ms into a 16 ms frame, the timer runs 11 ms. A
    // running timer is left alone, or steady additions would keep putting it off.
    nextFrame_.start(std::max<qint64>(0, frameMilliseconds_ - lastShown_.elapsed()));
  }
}

void ListBox::AddEntry(const QString& entry) {
  const QByteArray utf8 = entry.toUtf8();
  AddEntry(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

void ListBox::Clear() {
  nextFrame_.stop();
  entries_->Clear();
  lastShown_.invalidate();
  // The next first row is measured afresh; until then RowHeight answers with the font's height.
  rowHeight_ = 0;
  verticalScrollBar()->setValue(0);
  updateGeometries();
  viewport()->update();
}

int ListBox::count() const { return entries_->Count(); }

void ListBox::setCurrentRow(int row) {
  // The row may be stored but not yet published, and the model gives no valid index for such a
  // row.
  if (row >= Rows()) ShowAddedEntries();
  selectionModel()->setCurrentIndex(Row(row), QItemSelectionModel::ClearAndSelect);
}

// Reaches unpublished entries too; the row must lie between 0 and count() - 1, as it is not
// checked.
QString ListBox::Entry(int row) const { return entries_->Entry(row); }

QString ListBox::SelectedEntry() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? QString() : entries_->Entry(selected.constFirst().row());
}

void ListBox::ShowAddedEntries() {
  nextFrame_.stop();
  entries_->Publish();
  // Asked anew each time, since the window may have moved to a screen with another refresh rate.
  frameMilliseconds_ = FrameMilliseconds();
  lastShown_.start();
}

void ListBox::rowsInserted(const QModelIndex& parent, int start, int end) {
  // QListView's own handling lays out every row again; the rows here need no layout.
  QAbstractItemView::rowsInserted(parent, start, end);
  if (parent.isValid()) return;
  updateGeometries();
  // From the first new row down by one view height, then clipped to the view: rows added below the
  // visible part cause no repaint here.
  const QRect added(0, start * RowHeight() - verticalOffset(), viewport()->width(),
                    viewport()->height());
  if (added.intersects(viewport()->rect())) viewport()->update(added & viewport()->rect());
}

int ListBox::FrameMilliseconds() const {
  const QScreen* shown = screen();
  const qreal rate = shown != nullptr ? shown->refreshRate() : 0;
  // 60 Hz gives 16 ms and 144 Hz gives 6. A rate under 20, or no screen at all, falls back to the
  // usual frame.
  return rate >= 20 ? std::max(1, static_cast<int>(1000 / rate)) : kUsualFrameMilliseconds;
}

int ListBox::Rows() const { return entries_->rowCount(); }

int ListBox::RowHeight() const {
  if (rowHeight_ > 0) return rowHeight_;
  // Not cached, so the real height is measured once there is a row. Both branches keep to at least
  // 1, because other methods divide by this height.
  if (Rows() == 0) return std::max(1, fontMetrics().height());
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  rowHeight_ = std::max(1, itemDelegate()->sizeHint(option, Row(0)).height());
  return rowHeight_;
}

// Whole rows only: a view of 110 with rows of 20 holds 5. At least one, so paging still moves in a
// very low view.
int ListBox::RowsInView() const { return std::max(1, viewport()->height() / RowHeight()); }

// Takes a height within the view: with rows of 20 and the bar at 3, y = 50 is row (50 + 60) / 20 =
// 5. The result may lie past the last row.
int ListBox::FirstRowAt(int y) const { return std::max(0, (y + verticalOffset()) / RowHeight()); }

QModelIndex ListBox::Row(int row) const { return entries_->index(row, 0); }

void ListBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    // Must be forgotten before updateGeometries, which measures by it.
    rowHeight_ = 0;
    updateGeometries();
  }
  QListView::changeEvent(event);
}

void ListBox::doItemsLayout() {
  // Nothing to lay out: a row's place follows from its number.
  QAbstractItemView::doItemsLayout();
}

void ListBox::resizeEvent(QResizeEvent* event) { QAbstractItemView::resizeEvent(event); }

void ListBox::updateGeometries() {
  // The list scrolls a row at a time: the bar counts rows.
  QScrollBar& bar = *verticalScrollBar();
  // With 100 rows and 5 in view the bar ends at 95, which puts row 99 at the bottom; a list that
  // fits gets the range 0 to 0.
  bar.setRange(0, std::max(0, Rows() - RowsInView()));
  bar.setPageStep(RowsInView());
  bar.setSingleStep(1);
  horizontalScrollBar()->setRange(0, 0);
  QAbstractItemView::updateGeometries();
}

void ListBox::scrollContentsBy(int dx, int dy) {
  // The bar moves in rows, the contents in pixels.
  QAbstractItemView::scrollContentsBy(dx, dy * RowHeight());
}

int ListBox::horizontalOffset() const { return 0; }

int ListBox::verticalOffset() const { return verticalScrollBar()->value() * RowHeight(); }

QRect ListBox::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.model() != entries_) return {};
  return {0, index.row() * RowHeight() - verticalOffset(), viewport()->width(), RowHeight()};
}

QModelIndex ListBox::indexAt(const QPoint& point) const {
  // Points above the first row are refused before the division, which would round -5 / 20 to row
  // 0.
  if (point.x() < 0 || point.x() >= viewport()->width() || point.y() + verticalOffset() < 0) {
    return {};
  }
  const int row = (point.y() + verticalOffset()) / RowHeight();
  return row < Rows() ? Row(row) : QModelIndex();
}

void ListBox::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid() || index.model() != entries_) return;
  ShowAddedEntries();  // the scroll bar must reach the row
  const int shown = RowsInView();
  const int row = index.row();
  const int top = FirstRowAt(0);
  int newTop = top;
  switch (hint) {
    case EnsureVisible:
      if (row < top) newTop = row;
      // With top 10 and 5 rows shown, row 17 moves the top to 13, so it becomes the last whole row
      // in view; rows 10 to 14 move nothing.
      if (row >= top + shown) newTop = row - shown + 1;
      break;
    case PositionAtTop: newTop = row; break;
    case PositionAtBottom: newTop = row - shown + 1; break;
    case PositionAtCenter: newTop = row - shown / 2; break;
  }
  // Placing an early row at the bottom or centre can ask for a top below 0; too large a top is
  // held back by the bar's own range.
  newTop = std::max(0, newTop);
  verticalScrollBar()->setValue(newTop);
}

QModelIndex ListBox::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers) {
  if (Rows() == 0) return {};
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return Row(0);
  int row = current.row();
  switch (cursorAction) {
    case MoveUp:
    case MovePrevious: --row; break;
    case MoveDown:
    case MoveNext: ++row; break;
    case MovePageUp: row -= RowsInView(); break;
    case MovePageDown: row += RowsInView(); break;
    case MoveHome: row = 0; break;
    case MoveEnd: row = Rows() - 1; break;
    case MoveLeft:
    case MoveRight: break;
  }
  // Steps past either end stop at the first or last published row.
  return Row(std::clamp(row, 0, Rows() - 1));
}

void ListBox::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  const QRect area = rect.normalized();
  const int first = FirstRowAt(area.top());
  const int last = std::min(Rows() - 1, (area.bottom() + verticalOffset()) / RowHeight());
  QItemSelection selection;
  // An area that meets no row leaves the selection empty, but the command is still carried out, so
  // a clearing one clears.
  if (first <= last && area.right() >= 0 && area.left() < viewport()->width()) {
    selection.select(Row(first), Row(last));
  }
  selectionModel()->select(selection, command);
}

QRegion ListBox::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  for (const QItemSelectionRange& range : selection) {
    if (range.model() != entries_) continue;
    // A range is a run of neighbouring rows, so one rectangle covers it, however many rows it has.
    region += QRect(0, range.top() * RowHeight() - verticalOffset(), viewport()->width(),
                    range.height() * RowHeight());
  }
  return region & viewport()->rect();
}

QSize ListBox::viewportSizeHint() const { return QAbstractItemView::viewportSizeHint(); }

// Only the rows in the area to paint, found by their number.
void ListBox::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QStyle::State state = option.state;
  const bool enabled = state & QStyle::State_Enabled;
  const QModelIndex current = currentIndex();
  const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
  const QModelIndex hover =
      viewport()->underMouse() ? indexAt(viewport()->mapFromGlobal(QCursor::pos())) : QModelIndex();
  const QRect area = event->rect();
  // The bottom is inclusive: for an area from 0 to 39, rows of 20 and the bar at 2, rows 2 to (39
  // + 40) / 20 = 3 are painted.
  const int last = std::min(Rows() - 1, (area.bottom() + verticalOffset()) / RowHeight());
  for (int row = FirstRowAt(area.top()); row <= last; ++row) {
    const QModelIndex index = Row(row);
    option.rect = visualRect(index);
    // Each row starts from the common state, or the selected and focus flags of one row would
    // carry over to the next.
    option.state = state;
    if (selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
    if (enabled) option.palette.setCurrentColorGroup(QPalette::Normal);
    if (focus && index == current) option.state |= QStyle::State_HasFocus;
    option.state.setFlag(QStyle::State_MouseOver, index == hover);
    itemDelegateForIndex(index)->paint(&painter, option, index);
  }
}

}  // namespace platform
