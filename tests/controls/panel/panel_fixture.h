#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <memory>

#include "controls/panel/framed_panel.h"
#include "desktop/fixed_palette.h"
#include "desktop/property_bag.h"

namespace controls::testing {

// Twips as the panel and its pieces work with them.
inline constexpr int kTwipsPerPixel = 15;

// A top-level window that writes down each time it is asked to close.
class RecordingWindow : public QWidget {
 public:
  int closeRequests = 0;

 protected:
  void closeEvent(QCloseEvent* event) override {
    ++closeRequests;
    QWidget::closeEvent(event);
  }
};

// A window holding one panel, with a fixed palette so that the button face is a known colour.
class PanelTest : public ::testing::Test {
 protected:
  static constexpr std::uint32_t kButtonFace = 0xD8E9EC;  // the fixed palette's, as 0x00BBGGRR

  void SetUp() override {
    savedPalette_ = QApplication::palette();
    QApplication::setPalette(platform::FixedPalette());
    window_ = std::make_unique<RecordingWindow>();
    window_->setGeometry(100, 100, 520, 320);
  }

  void TearDown() override {
    window_.reset();
    QApplication::setPalette(savedPalette_);
  }

  // A saved panel as a window builds it: made, loaded, then sized, which lays it out.
  FramedPanel& AddPanel(const platform::PropertyBag& bag, QSize pixels = {312, 168}) {
    panel_ = new FramedPanel(window_.get());
    panel_->setObjectName(QStringLiteral("LinuxFrame"));
    panel_->Load(bag);
    panel_->setGeometry(QRect(QPoint(0, 0), pixels));
    return *panel_;
  }

  // Sizes the panel in twips, which must be whole pixels.
  void ResizeTwips(int width, int height) {
    panel_->resize(width / kTwipsPerPixel, height / kTwipsPerPixel);
  }

  const Piece& PieceOf(const char* name) const {
    const Piece* piece = panel_->PieceNamed(QString::fromLatin1(name));
    EXPECT_NE(piece, nullptr) << name;
    return *piece;
  }

  void ShowWindow() {
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  // What the panel shows on screen, its pieces and children included.
  QImage Shot() const { return panel_->grab().toImage(); }

  // A left click at a point of the panel, delivered through the window as a pointer's would be,
  // so it reaches whatever lies in front there.
  void ClickPanelAt(QPoint local) {
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {},
                      panel_->mapTo(window_.get(), local));
  }

  std::unique_ptr<RecordingWindow> window_;
  FramedPanel* panel_ = nullptr;

 private:
  QPalette savedPalette_;
};

}  // namespace controls::testing
