// The list box on its own: its rows placed by number, how a person moves through them, what it
// tells assistive technology, and what a long log costs in paints and in memory.
#include "desktop/list_box.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <vector>

#include "tests/support/patience.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own count; malloc's is empty under it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace platform {
namespace {

// Bytes the program holds on its heap now.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

// Counts the paints of some widgets.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(std::initializer_list<QWidget*> widgets) {
    for (QWidget* widget : widgets) widget->installEventFilter(this);
  }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

class ListBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list.resize(300, 160);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  }
  void AddLines(int from, int to) {
    for (int line = from; line < to; ++line) list.AddEntry(QStringLiteral("line %1").arg(line));
  }
  int RowHeight() const { return list.visualRect(list.model()->index(0, 0)).height(); }
  int RowAt(int y) const { return list.indexAt(QPoint(10, y)).row(); }

  ListBox list;
};

TEST_F(ListBoxTest, RowsStandOneUnderTheOtherAndAScrollBarReachesTheLast) {
  list.AddEntry(QStringLiteral("first"));
  list.AddEntry(QStringLiteral("an error\r\nwith its line break"));
  AddLines(2, 40);
  list.ShowAddedEntries();
  const int height = RowHeight();
  ASSERT_GT(height, 0);
  for (int row : {0, 1, 5}) {
    SCOPED_TRACE(row);
    const QRect rect = list.visualRect(list.model()->index(row, 0));
    EXPECT_EQ(rect, QRect(0, row * height, list.viewport()->width(), height));
    EXPECT_EQ(RowAt(rect.center().y()), row);
  }
  EXPECT_EQ(list.Entry(1), "an error\r\nwith its line break") << "one entry, kept whole";
  const int inView = list.viewport()->height() / height;
  EXPECT_EQ(list.verticalScrollBar()->maximum(), 40 - inView);
  EXPECT_EQ(list.verticalScrollBar()->value(), 0) << "adding does not scroll";
  EXPECT_EQ(RowAt(40 * height + 1), -1) << "below the last entry";

  list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
  EXPECT_EQ(RowAt(1), 40 - inView) << "scrolled a whole row at a time";
  EXPECT_EQ(RowAt(inView * height - 1), 39);
}

TEST_F(ListBoxTest, APersonSelectsARowByClickAndMovesWithTheKeys) {
  AddLines(0, 40);
  list.ShowAddedEntries();
  const int height = RowHeight();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(20, 2 * height + height / 2));
  EXPECT_EQ(list.SelectedEntry(), "line 2");
  struct Step {
    Qt::Key key;
    const char* selected;
  };
  const Step steps[] = {{Qt::Key_Down, "line 3"},
                        {Qt::Key_Up, "line 2"},
                        {Qt::Key_End, "line 39"},
                        {Qt::Key_Home, "line 0"}};
  for (const Step& step : steps) {
    QTest::keyClick(&list, step.key);
    EXPECT_EQ(list.SelectedEntry(), step.selected);
    const QRect row = list.visualRect(list.currentIndex());
    EXPECT_TRUE(list.viewport()->rect().contains(row)) << step.selected << " is scrolled into view";
  }
  list.setCurrentRow(7);
  EXPECT_EQ(list.SelectedEntry(), "line 7") << "one row selected at most";
  EXPECT_EQ(list.selectionModel()->selectedIndexes().size(), 1);
}

// A list emptied after a long log, scrolled and with a row selected, is as a new one: nothing
// selected or current, the scroll bar at the top with nothing to scroll, the same pixels; and it
// fills again from its first row, with the entries not yet shown gone too.
TEST_F(ListBoxTest, AnEmptiedListIsAsANewOneAndFillsAgainFromItsTop) {
  AddLines(0, 40);
  list.ShowAddedEntries();
  list.setCurrentRow(30);
  list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
  AddLines(40, 45);  // stored, not shown yet
  list.Clear();
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.model()->rowCount(), 0);
  EXPECT_EQ(list.SelectedEntry(), QString());
  EXPECT_FALSE(list.currentIndex().isValid());
  EXPECT_EQ(list.verticalScrollBar()->value(), 0);
  EXPECT_EQ(list.verticalScrollBar()->maximum(), 0);

  ListBox fresh;
  fresh.resize(list.size());
  fresh.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
  for (ListBox* shown : {&list, &fresh}) shown->AddEntry(QStringLiteral("first again"));
  QCoreApplication::processEvents();
  EXPECT_EQ(list.Entry(0), "first again");
  EXPECT_EQ(list.model()->rowCount(), 1) << "the first entry is shown at once, as in a new list";
  EXPECT_EQ(list.grab().toImage(), fresh.grab().toImage());
}

TEST_F(ListBoxTest, AssistiveTechnologySeesAListOfItsEntries) {
  list.AddEntry(QStringLiteral("Creating Destination folder for Split files . . ."));
  list.AddEntry(QStringLiteral("Split file 001  created  1024 Bytes"));
  list.ShowAddedEntries();
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&list);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::List);
  ASSERT_EQ(accessible->childCount(), 2);
  EXPECT_EQ(accessible->child(0)->role(), QAccessible::ListItem);
  EXPECT_EQ(accessible->child(0)->text(QAccessible::Name),
            "Creating Destination folder for Split files . . .");
  EXPECT_EQ(accessible->child(1)->text(QAccessible::Name), "Split file 001  created  1024 Bytes");
  EXPECT_EQ(accessible->child(1)->rect().height(), RowHeight());
}

// Entries come with the event loop turning after each, far faster than a screen shows them: the
// view learns of them at most once a frame (the first screenful aside, which a person watches
// fill) and paints only then; the screen catches up with the last entries at the next frame, and
// at once when the run says it has ended.
TEST_F(ListBoxTest, EntriesThatComeFasterThanTheScreenArePaintedOnceAFrame) {
  PaintCounter counter{list.viewport(), list.verticalScrollBar()};
  list.AddEntry(QStringLiteral("line 0"));  // shown at once, and so measured
  QCoreApplication::processEvents();
  const int height = RowHeight();
  const int inView = list.viewport()->height() / height;
  // When the view learnt of new entries, on the list's own clock.
  QElapsedTimer clock;
  clock.start();
  std::vector<qint64> shownAt;
  QObject::connect(list.model(), &QAbstractItemModel::rowsInserted, &list,
                   [&](const QModelIndex&, int first, int) {
                     if (first > inView) shownAt.push_back(clock.nsecsElapsed());
                   });
  for (int line = 1; line < 3000; ++line) {
    list.AddEntry(QStringLiteral("line %1").arg(line));
    QCoreApplication::processEvents();
  }
  ASSERT_FALSE(shownAt.empty());
  // A frame as the list reads it from the screen; a screen that gives no rate is taken for 60 Hz.
  const qreal rate = list.screen()->refreshRate();
  const qint64 frame = rate >= 20 ? static_cast<qint64>(1e9 / rate) : 16000000;
  // A slow machine only spaces the frames further apart. The frame timer may fire a little
  // early, so half a frame is the least gap that still tells a frame from an entry.
  for (std::size_t i = 1; i < shownAt.size(); ++i) {
    ASSERT_GE(shownAt[i] - shownAt[i - 1], frame / 2) << "frame " << i << " of " << shownAt.size();
  }
  // The first screenful, then at most a paint of the rows and one of the scroll bar a frame.
  EXPECT_LE(counter.paints, inView + 2 + 2 * static_cast<int>(shownAt.size() + 2))
      << "in " << shownAt.size() << " frames";
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return list.model()->rowCount() == 3000; }, test_support::kPatienceMs))
      << "the view learns of the last entries at the next frame";

  list.AddEntry(QStringLiteral("the last"));
  list.ShowAddedEntries();
  EXPECT_EQ(list.model()->rowCount(), 3001) << "shown without waiting for the frame";
  EXPECT_EQ(list.verticalScrollBar()->maximum(), 3001 - inView);
  list.scrollToBottom();
  EXPECT_EQ(RowAt(inView * height - 1), 3000);
}

// Past a few hundred entries the thumb is at its shortest and at the top: more entries change
// the range but not one pixel of the scroll bar, which then does not paint; moving the thumb does.
TEST_F(ListBoxTest, TheScrollBarPaintsOnlyWhenWhatItShowsChanges) {
  AddLines(0, 5000);
  list.ShowAddedEntries();
  QCoreApplication::processEvents();
  QScrollBar& bar = *list.verticalScrollBar();
  PaintCounter counter{&bar};
  AddLines(5000, 10000);
  list.ShowAddedEntries();
  QCoreApplication::processEvents();
  EXPECT_EQ(bar.maximum(), 10000 - list.viewport()->height() / RowHeight());
  EXPECT_EQ(counter.paints, 0);
  bar.setValue(bar.maximum());
  QCoreApplication::processEvents();
  EXPECT_GT(counter.paints, 0) << "the thumb moved to the end";
}

TEST_F(ListBoxTest, AHundredThousandEntriesHoldInAFewMegabytes) {
  const std::size_t before = HeapInUse();
  for (int line = 1; line <= 100000; ++line) {
    list.AddEntry(QStringLiteral("Split file %1  created  1 Bytes").arg(line, 3, 10, QChar(u'0')));
    if (line % 1000 == 0) QCoreApplication::processEvents();
  }
  const std::size_t after = HeapInUse();
  EXPECT_LT(after - before, std::size_t{16} << 20) << (after - before) / 1024 << " KiB";
  EXPECT_EQ(list.count(), 100000);
  EXPECT_EQ(list.Entry(99999), "Split file 100000  created  1 Bytes");
}

}  // namespace
}  // namespace platform
