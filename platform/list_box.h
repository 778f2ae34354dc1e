#pragma once

#include <QListWidget>

namespace platform {

// A classic list box: one row per entry, a line break in an entry included, and what it holds on
// the screen whenever it paints. Entries are often added one at a time with the event loop
// turning in between, so adding one stays quick, for a long list as for a short one.
class ListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit ListBox(QWidget* parent = nullptr);

 protected:
  bool viewportEvent(QEvent* event) override;
};

}  // namespace platform
