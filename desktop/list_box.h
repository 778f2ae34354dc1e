#pragma once

#include <QElapsedTimer>
#include <QListView>
#include <QTimer>
#include <string_view>

namespace platform {

class ListBoxEntries;

// A classic list box: one row per entry, a line break in an entry included, rows of one height,
// scrolled a row at a time, one entry selected at most.
//
// Entries are often added one at a time with the event loop turning in between, up to hundreds
// of thousands of them, so adding one costs the same at the last entry as at the first: the rows
// are placed by their number alone (QListView's own layout walks every row whenever one is
// added), only the rows in view are painted, and past the first screenful the view learns of new
// entries at most once a frame: the entry is in the list (count, Entry) at once, the model's rows,
// the scroll bar and the screen follow at the next frame, or at ShowAddedEntries.
//
// A QListView though it places its rows itself: assistive tools know a list by that class.
class ListBox : public QListView {
  Q_OBJECT

 public:
  explicit ListBox(QWidget* parent = nullptr);
  ~ListBox() override;

  // Adds an entry at the end, without selecting it or scrolling to it.
  void AddEntry(std::string_view utf8);
  void AddEntry(const QString& entry);
  // Removes every entry, as a new list holds none: nothing selected, scrolled to the top.
  void Clear();
  // Named as QListWidget names them.
  int count() const;
  void setCurrentRow(int row);

  QString Entry(int row) const;
  // The selected entry, or a null string.
  QString SelectedEntry() const;
  // Brings the screen up to date with the entries added since the last frame now, as at the end
  // of a run of additions.
  void ShowAddedEntries();

  QRect visualRect(const QModelIndex& index) const override;
  QModelIndex indexAt(const QPoint& point) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  void doItemsLayout() override;

 signals:
  // An entry was stored as `row`; the model's rows take it at the next frame.
  void EntryAdded(int row);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void rowsInserted(const QModelIndex& parent, int start, int end) override;
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  QSize viewportSizeHint() const override;

 private:
  int Rows() const;  // the model's rows: the entries the view knows of
  int RowHeight() const;
  int RowsInView() const;
  int FirstRowAt(int y) const;
  QModelIndex Row(int row) const;
  int FrameMilliseconds() const;

  ListBoxEntries* entries_;
  mutable int rowHeight_ = 0;  // 0 until measured, and again after a change of font or style
  QElapsedTimer lastShown_;
  int frameMilliseconds_ = 16;
  QTimer nextFrame_;
};

}  // namespace platform
