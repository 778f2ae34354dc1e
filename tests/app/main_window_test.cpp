// The main window as a person meets it: its controls at start, the size box and its unit, and the
// browse button.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include "system/files.h"
#include "tests/app/window_fixture.h"

namespace app::testing {
namespace {

TEST_F(MainWindowTest, OpensWithItsCaptionSizeAndTheFocusOnTheSizeBox) {
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Varnek文件分割器 V1.0"));
  EXPECT_EQ(window.size(), QSize(445, 208));
  EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the window is not resizable";
  EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(window.windowIcon().isNull());
  // The design's two pictures, and their block enlargements for denser screens.
  EXPECT_EQ(
      window.windowIcon().availableSizes(),
      (QList<QSize>{QSize(32, 32), QSize(64, 64), QSize(96, 96), QSize(16, 16), QSize(48, 48)}));
  EXPECT_EQ(QApplication::focusWidget(), &window.txtSize());

  EXPECT_EQ(window.txtFileName().text(), QString());
  EXPECT_EQ(window.SourceTitle(), QString());
  EXPECT_EQ(window.txtSize().text(), QString());
  // -1 is a combo box with nothing chosen. The first digit typed into the size box starts from
  // this state when it picks a unit.
  EXPECT_EQ(window.cboSize().currentIndex(), -1);
  ASSERT_EQ(window.cboSize().count(), 3);
  // Other tests choose units by these indexes: 0 for bytes, 1 for KB, 2 for MB. The leading space
  // belongs to each text.
  EXPECT_EQ(window.cboSize().itemText(0), " Bytes");
  EXPECT_EQ(window.cboSize().itemText(1), " KB");
  EXPECT_EQ(window.cboSize().itemText(2), " MB");
  EXPECT_FALSE(window.cboSize().isEditable());
}

// Positions are the design's twips at 15 to a pixel, relative to each control's container.
TEST_F(MainWindowTest, EveryControlSitsWhereItsDesignPutsIt) {
  // Controls are looked up by object name. The rectangle is x, y, width and height in pixels,
  // measured inside the named container.
  struct Case {
    const char* name;
    const char* container;
    QRect geometry;
  };
  // The width of 433 pixels stands for 433 * 15 = 6495 twips. The four buttons lie inside the area
  // of frmSplitSize, which covers x 8 to 440 and y 16 to 192, and yet belong to the form. They are
  // its siblings, so they have to be stacked above it to be seen.
  const Case cases[] = {
      {"frmSplitSize", "frmSplit", {8, 16, 433, 177}},
      {"txtFileName", "frmSplitSize", {8, 24, 417, 25}},
      {"Frame2", "frmSplitSize", {16, 64, 137, 97}},
      {"txtSize", "frmSplitSize", {32, 88, 97, 25}},
      {"cboSize", "frmSplitSize", {32, 128, 97, 21}},
      {"cBrowse", "frmSplit", {224, 80, 81, 41}},
      {"cSplit", "frmSplit", {224, 136, 81, 41}},
      {"cAbout", "frmSplit", {344, 80, 81, 41}},
      {"cExit", "frmSplit", {344, 136, 81, 41}},
  };
  for (const Case& control : cases) {
    SCOPED_TRACE(control.name);
    // The search goes through nested children too, so the parent is checked on its own below; a
    // control moved into another frame would otherwise still be found.
    auto* widget = window.findChild<QWidget*>(control.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), control.geometry);
    EXPECT_EQ(widget->parentWidget()->objectName(), control.container);
  }
  EXPECT_EQ(window.findChild<QGroupBox*>("frmSplitSize")->title(), QString::fromUtf8("分割文件"));
  EXPECT_EQ(window.findChild<QGroupBox*>("Frame2")->title(), QString::fromUtf8("分割文件大小"));
}

TEST_F(MainWindowTest, TabWalksTheControlsInTheirDesignOrderAndTheWindowIsCentred) {
  QStringList order;
  // Seven steps for seven controls. The name is noted before Tab is pressed, so after the seventh
  // Tab the focus should be on the first control again.
  for (int step = 0; step < 7; ++step) {
    order.append(QApplication::focusWidget()->objectName());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(order, (QStringList{"txtSize", "cboSize", "txtFileName", "cBrowse", "cSplit", "cAbout",
                                "cExit"}));
  EXPECT_EQ(QApplication::focusWidget(), &window.txtSize()) << "and round again";
  // The frame includes the title bar, and the available area leaves out panels and docks, so it is
  // the whole window as seen that is centred in the usable space.
  EXPECT_EQ(window.frameGeometry().center(), window.screen()->availableGeometry().center());
}

TEST_F(MainWindowTest, TheFourButtonsCarryTheirSavedLooksCaptionsAndTips) {
  // Only the caption and the tip differ from button to button; the loop holds the four to one set
  // of saved values and one font.
  struct Case {
    controls::StyledButton* button;
    const char* caption;
    const char* toolTip;
  };
  // The ampersand marks the access key, and the trailing spaces are part of the saved captions.
  // Trimming them would fail the comparison.
  const Case cases[] = {
      {&window.cBrowse(), "&打开文件    ", "Open the file to Split"},
      {&window.cSplit(), "&分割文件     ", "OK"},
      {&window.cAbout(), "&关于  ", "Version information"},
      {&window.cExit(), "&退出  ", "Quit"},
  };
  for (const Case& button : cases) {
    SCOPED_TRACE(button.toolTip);
    const controls::ButtonFields& fields = button.button->Fields();
    EXPECT_EQ(button.button->Caption(), QString::fromUtf8(button.caption));
    EXPECT_EQ(button.button->toolTip(), button.toolTip);
    EXPECT_EQ(fields.saved.ButtonType, 3);
    EXPECT_EQ(fields.saved.ColorScheme, 1);
    EXPECT_EQ(fields.saved.BackColor, 0xD8E9ECu);
    EXPECT_EQ(fields.saved.BackOver, 0xD8E9ECu);
    EXPECT_EQ(fields.saved.ForeColor, 0u);
    EXPECT_EQ(fields.saved.SpecialEffect, 3);
    EXPECT_FALSE(platform::IsSet(fields.saved.UseMaskColor));
    EXPECT_TRUE(platform::IsSet(fields.saved.ShowFocusRect));
    EXPECT_EQ(button.button->HostFont()->name, QString::fromUtf8("宋体"));
    EXPECT_EQ(button.button->HostFont()->size, 9.75);
    EXPECT_FALSE(button.button->HostFont()->bold);
  }
}

TEST_F(MainWindowTest, TheTextBoxesTakeTheirDesignSettings) {
  QLineEdit& file = window.txtFileName();
  EXPECT_TRUE(file.isReadOnly());
  // A line edit's alignment carries a vertical flag as well. The mask leaves the horizontal part,
  // without which the comparison would fail.
  EXPECT_EQ(file.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(file.palette().color(QPalette::Text), QColor(0x00, 0x00, 0x40));
  EXPECT_EQ(file.font().family(), "Times New Roman");
  QLineEdit& size = window.txtSize();
  // Four characters make 9999 the largest number that fits in the box.
  EXPECT_EQ(size.maxLength(), 4);
  EXPECT_EQ(size.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_TRUE(size.font().bold());
  EXPECT_TRUE(window.cboSize().font().bold());

  // Typing into the file box changes nothing: only the dialog fills it.
  file.setFocus();
  // Read-only stops the keyboard but not setText, so the program can still fill the box.
  QTest::keyClicks(&file, "typed");
  EXPECT_EQ(file.text(), QString());
}

TEST_F(MainWindowTest, TypingASizeChoosesKilobytesUnlessAUnitIsChosen) {
  QTest::keyClicks(&window.txtSize(), "5");
  EXPECT_EQ(window.cboSize().currentIndex(), 1);
  // Stands for the user's own choice. The next digit makes the size 50 and must not put the unit
  // back to KB.
  window.cboSize().setCurrentIndex(2);
  QTest::keyClicks(&window.txtSize(), "0");
  EXPECT_EQ(window.cboSize().currentIndex(), 2) << "a unit the user chose stays";
}

TEST_F(MainWindowTest, TheSizeBoxRefusesAFifthCharacter) {
  // Six keys are sent and the box keeps the first four; the surplus is dropped and does not push
  // out earlier digits.
  QTest::keyClicks(&window.txtSize(), "123456");
  EXPECT_EQ(window.txtSize().text(), "1234");
}

TEST_F(MainWindowTest, BrowsingFillsTheFileAndItsTitleAndACancelEmptiesBoth) {
  const std::string path = SourceFile(10, "  spaced name.txt  ");
  // The choices form a queue that each opened dialog takes from. With one entry, the second click
  // below finds the queue empty and counts as a cancel.
  services.fileChoices.push_back(QString::fromStdString(path));
  Click(window.cBrowse());
  ASSERT_EQ(services.fileRequests.size(), 1u);
  EXPECT_EQ(services.fileRequests[0].title, "Open the File to split");
  EXPECT_EQ(services.fileRequests[0].filterName, "All Files");
  EXPECT_TRUE(services.fileRequests[0].fileMustExist);
  // A Linux file name may start and end with spaces: the path is the chosen file's as it stands.
  EXPECT_EQ(window.txtFileName().text(), QString::fromStdString(path));
  EXPECT_EQ(window.SourceTitle(), "  spaced name.txt  ");

  Click(window.cBrowse());  // no choice queued: cancelled
  EXPECT_EQ(window.txtFileName().text(), QString());
  EXPECT_EQ(window.SourceTitle(), QString());
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(MainWindowTest, TheSplitCutsTheFileChosenEvenWhenItsNameEndsInASpace) {
  // "twin.txt" beside "twin.txt ", and "solo.txt " alone: each choice splits that very file.
  SourceFile(100, "twin.txt");
  // The neighbour without the space is a decoy of 100 bytes. If the space were trimmed anywhere on
  // the way, the split would cut the decoy and the comparison of contents would show it.
  const std::string twin = sources / "twin.txt ";
  test_support::WriteFile(twin, "the one with the space");
  const std::string solo = sources / "solo.txt ";
  test_support::WriteFile(solo, "alone");
  // Each split makes a folder of its own with the next number, so the rounds look in folders 1 and
  // 2.
  int folder = 0;
  for (const std::string& path : {twin, solo}) {
    SCOPED_TRACE(path);
    // One KB holds either file entirely, so SplitFile.001 has to equal the whole source.
    Prepare(path, "1", 1);
    Click(window.cSplit());
    EXPECT_TRUE(services.messages.empty());
    const std::string pieces = Folder(++folder).toStdString();
    EXPECT_EQ(test_support::ReadFile(pieces + "/SplitFile.001"), test_support::ReadFile(path));
    const std::string title = platform::FileNameOf(path);
    // The batch file must carry the title in quotes with its last space kept; the quote and the
    // line ending directly after it prove that nothing was trimmed.
    EXPECT_NE(test_support::ReadFile(pieces + "/JoinFile.bat").find("  \"" + title + "\"\r\n"),
              std::string::npos);
    // Lets the next round begin with an empty size box, as the first one did.
    window.txtSize().clear();
  }
}

// A file named on the command line (as a file manager starts the program) is chosen as the
// dialog would choose it, and the split cuts it.
TEST_F(MainWindowTest, AFileChosenWithoutTheDialogSplitsLikeOneChosenInIt) {
  const std::string path = SourceFile(2500, " named .bin");
  window.ChooseFile(QString::fromStdString(path));
  EXPECT_EQ(window.txtFileName().text(), QString::fromStdString(path));
  EXPECT_EQ(window.SourceTitle(), " named .bin");
  EXPECT_TRUE(services.fileRequests.empty()) << "no dialog was shown";
  QTest::keyClicks(&window.txtSize(), "1");
  Click(window.cSplit());
  EXPECT_TRUE(services.messages.empty());
  // Typing the size alone chose KB, so 2500 bytes make pieces of 1024, 1024 and 452.
  EXPECT_EQ(test_support::ReadFile(Folder(1).toStdString() + "/SplitFile.003").size(), 452u);
  EXPECT_NE(test_support::ReadFile(Folder(1).toStdString() + "/JoinFile.bat")
                .find("  \" named .bin\"\r\n"),
            std::string::npos);
}

// Sends a drag of `data` over the window and drops it; answers whether the window took the drag.
bool DropOn(QWidget& window, QMimeData& data) {
  const QPointF at(20, 20);
  // The enter event takes whole coordinates while the drop event takes a QPointF, hence the
  // conversion.
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  // Qt delivers no drop to a widget that refused the drag, so the helper stops there as well.
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &drop);
  return true;
}

TEST_F(MainWindowTest, ADroppedFileIsChosenAndAnythingElseIsRefusedWithAMessage) {
  const std::string path = SourceFile(10, "dropped file.bin");
  EXPECT_FALSE(window.txtSize().acceptDrops()) << "the size box leaves drops to the window";
  EXPECT_FALSE(window.txtFileName().acceptDrops());

  QMimeData text;
  text.setText("25");
  EXPECT_FALSE(DropOn(window, text)) << "plain text is no file";

  struct Case {
    QList<QUrl> links;
    QString message;  // empty: the file is chosen
  };
  const QUrl file = QUrl::fromLocalFile(QString::fromStdString(path));
  // The same file twice still counts as two, since links are counted and not distinct files. A
  // folder gets the same answer as a path that does not exist.
  const std::vector<Case> cases = {
      {{file}, ""},
      {{file, file}, "One file at a time can be split; 2 were dropped"},
      {{QUrl("https://example.org/a.zip")},
       "Only a file on this computer can be split, not https://example.org/a.zip"},
      {{QUrl::fromLocalFile(QString::fromStdString(sources.path()))},
       "The file could not be found"},
      {{QUrl::fromLocalFile(QString::fromStdString(sources / "gone.bin"))},
       "The file could not be found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    // Removes what an earlier case chose, so an empty box afterwards shows that this drop chose
    // nothing.
    window.txtFileName().clear();
    services.messages.clear();
    QMimeData links;
    links.setUrls(c.links);
    // A drag of links is taken even when the drop will be refused: the refusal comes with the
    // drop, where a message can explain it. Plain text above is turned away on entering.
    EXPECT_TRUE(DropOn(window, links));
    if (c.message.isEmpty()) {
      EXPECT_TRUE(services.messages.empty());
      EXPECT_EQ(window.txtFileName().text(), QString::fromStdString(path));
      EXPECT_EQ(window.SourceTitle(), "dropped file.bin");
    } else {
      ASSERT_EQ(services.messages.size(), 1u);
      EXPECT_EQ(services.messages[0].text, c.message);
      EXPECT_EQ(services.messages[0].title, "File is inaccessible");
      EXPECT_EQ(window.txtFileName().text(), QString()) << "nothing is chosen";
    }
  }
  EXPECT_TRUE(services.fileRequests.empty()) << "no dialog was shown";
}

TEST_F(MainWindowTest, AFailingDialogShowsTheErrorAndKeepsTheChoice) {
  const std::string path = SourceFile(10);
  // An entry without a value makes the dialog fail, which is different from an empty queue: that
  // is a cancel and empties the choice, while a failure has to keep it.
  services.fileChoices = {QString::fromStdString(path), std::nullopt};
  Click(window.cBrowse());
  Click(window.cBrowse());
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "Error: 32755\r\nDialog failed");
  EXPECT_EQ(services.messages[0].title, "CommonDialog");
  EXPECT_EQ(services.messages[0].icon, platform::MessageIcon::kError);
  EXPECT_EQ(window.txtFileName().text(), QString::fromStdString(path));
  EXPECT_EQ(window.SourceTitle(), "source.bin");
}

TEST_F(MainWindowTest, TheExitButtonClosesTheWindowAndEndsTheProgram) {
  Click(window.cExit());
  EXPECT_EQ(services.programEnds, 1);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, TheAboutButtonShowsTheAboutWindowModallyOverTheMainWindow) {
  QString shown;
  QWidget* owner = nullptr;
  // Queued before the click because the modal window keeps the click from returning. The timer
  // fires in that window's own event loop, looks at it and closes it; without this the test would
  // hang.
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    shown = modal->objectName();
    // Name and owner are read before the close, after which the window may be gone.
    owner = modal->parentWidget();
    modal->close();
  });
  Click(window.cAbout());
  EXPECT_EQ(shown, "frmAbout");
  EXPECT_EQ(owner, &window);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "closed again";
}

}  // namespace
}  // namespace app::testing
