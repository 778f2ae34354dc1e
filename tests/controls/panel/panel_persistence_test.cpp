// A new panel's values, the three properties, and saving and loading the four keys.
#include <QStringList>
#include <vector>

#include "tests/controls/panel/panel_fixture.h"
#include "tests/support/caught_error.h"

namespace controls::testing {
namespace {

using platform::PictureRef;
using platform::PropertyBag;

// Each call makes a new picture object, so the tests can tell two pictures apart by identity and
// need not compare pixels.
PictureRef SolidPicture(QColor colour) {
  QImage image(2, 2, QImage::Format_RGB32);
  image.fill(colour);
  return platform::Picture::FromImage(platform::PictureKind::kBitmap, image);
}

// The names a panel tells its host about, in order.
QStringList Notifications(FramedPanel& panel, const std::function<void()>& action) {
  QStringList names;
  // The slot writes to a local list by reference, so the connection has to end before this
  // function returns. A later notification would otherwise write to a list that is gone.
  const auto connection = QObject::connect(&panel, &platform::UserControl::PropertyChangedNotified,
                                           [&](const QString& name) { names.append(name); });
  action();
  QObject::disconnect(connection);
  return names;
}

TEST_F(PanelTest, ANewPanelHasTheButtonFaceNoCaptionAndNoPicture) {
  // Built by hand because AddPanel would load a bag, and this test is about the other way to start
  // a panel, InitNew. The window is the parent and deletes it.
  panel_ = new FramedPanel(window_.get());
  panel_->InitNew();
  EXPECT_EQ(panel_->BackColor(), 0x8000000Fu);
  EXPECT_EQ(panel_->Caption(), QString());
  EXPECT_EQ(panel_->Picture(), nullptr);
}

TEST_F(PanelTest, LoadingStoresEachKeyInAnyCaseWithoutNotifications) {
  const PictureRef image = SolidPicture(Qt::red);
  const PictureRef picture = SolidPicture(Qt::blue);
  struct Case {
    const char* name;
    std::vector<std::pair<QString, PropertyBag::Value>> entries;
    platform::ColourValue backColor;
    QString caption;
    PictureRef picture;
  };
  // Colours may come as text or as numbers, and a negative number wraps round to 32 bits:
  // -2147483643 + 4294967296 = 2147483653, which is 0x80000005. Where an entry is missing, the
  // default is expected.
  const std::vector<Case> cases = {
      {"no keys", {}, 0x8000000F, "", nullptr},
      {"the progress window's panel",
       {{"caption", QString("Status")}},
       0x8000000F,
       "Status",
       nullptr},
      {"keys in capitals, colour as text",
       {{"BACKCOLOR", QString("0x00336699")}, {"CAPTION", QString("Log")}},
       0x00336699,
       "Log",
       nullptr},
      {"a negative number is a system colour",
       {{"BackColor", -2147483643.0}},
       0x80000005,
       "",
       nullptr},
      {"both picture keys", {{"Picture", picture}, {"Image", image}}, 0x8000000F, "", picture},
      {"only the picture key", {{"picture", picture}}, 0x8000000F, "", picture},
      // "Picture" is read after "Image" whether it is there or not.
      {"only the image key", {{"Image", image}}, 0x8000000F, "", nullptr},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    PropertyBag bag;
    for (const auto& [key, value] : test.entries) bag.Set(key, value);
    // A fresh panel for each case keeps values from the case before out of the checks. It lives on
    // the stack and goes before the window does, so the parent never deletes it a second time.
    FramedPanel panel(window_.get());
    EXPECT_EQ(Notifications(panel, [&] { panel.Load(bag); }), QStringList());
    EXPECT_EQ(panel.BackColor(), test.backColor);
    EXPECT_EQ(panel.Caption(), test.caption);
    EXPECT_EQ(panel.Picture(), test.picture);
  }
}

TEST_F(PanelTest, ALoadThatFailsKeepsWhatWasReadBeforeIt) {
  // The load reads the colour, then the image, then the caption. The missing image file stops it
  // midway, so 255 is already stored while the caption is never reached.
  PropertyBag bag(QStringLiteral("frmProgress.json, control 'LinuxFrame'"));
  bag.Set(u"BackColor", 255.0);
  bag.Set(u"Image", QStringLiteral("/no/such/picture.bmp"));
  bag.Set(u"Caption", QStringLiteral("Status"));
  FramedPanel panel(window_.get());
  EXPECT_EQ(test_support::CaughtError([&] { panel.Load(bag); }).number(),
            platform::errors::kFileNotFound);
  EXPECT_EQ(panel.BackColor(), 255u);
  EXPECT_EQ(panel.Caption(), QString()) << "the caption comes after the picture";

  // Text is accepted for a colour only if it reads as a number, as "0x00336699" does in the
  // loading test. A word gives a type mismatch.
  PropertyBag badColour;
  badColour.Set(u"BackColor", QStringLiteral("blue"));
  EXPECT_EQ(test_support::CaughtError([&] { panel.Load(badColour); }).number(),
            platform::errors::kTypeMismatch);
}

TEST_F(PanelTest, SavingLeavesOutEveryValueEqualToItsDefault) {
  const PictureRef picture = SolidPicture(Qt::blue);
  struct Case {
    const char* name;
    platform::ColourValue backColor;
    QString caption;
    PictureRef picture;
    std::vector<QString> keys;
  };
  // The keys are listed in the order they are saved. One picture is written under both "Image" and
  // "Picture", and as loading lets "Picture" decide, that second key is the one that brings it
  // back.
  const std::vector<Case> cases = {
      {"all defaults", 0x8000000F, "", nullptr, {}},
      {"a caption only", 0x8000000F, "Status", nullptr, {"Caption"}},
      {"everything", 0x000000FF, "Status", picture, {"BackColor", "Image", "Caption", "Picture"}},
      {"another system colour", 0x80000005, "", nullptr, {"BackColor"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    FramedPanel panel(window_.get());
    panel.InitNew();
    panel.SetBackColor(test.backColor);
    panel.SetCaption(test.caption);
    panel.SetPicture(test.picture);
    PropertyBag bag;
    panel.Save(bag);
    EXPECT_EQ(bag.Keys(), test.keys);

    // Loading the bag into a second panel shows that nothing is lost by leaving keys out: a load
    // must fill in the same defaults that the save compared against.
    FramedPanel loaded(window_.get());
    loaded.Load(bag);
    EXPECT_EQ(loaded.BackColor(), test.backColor);
    EXPECT_EQ(loaded.Caption(), test.caption);
    EXPECT_EQ(loaded.Picture(), test.picture) << "the same picture object, not a copy";
  }
}

TEST_F(PanelTest, EachWriteStoresFirstAndThenNotifiesItsKey) {
  FramedPanel& panel = AddPanel(PropertyBag());
  const PictureRef picture = SolidPicture(Qt::blue);
  QStringList seen;  // each notification with the value the panel holds at that moment
  // This listener reads the property while the notification is being delivered. A panel that
  // notified before it stored would put the old value in the list.
  QObject::connect(&panel, &platform::UserControl::PropertyChangedNotified,
                   [&](const QString& name) {
                     if (name == "BackColor") seen << QString::number(panel.BackColor(), 16);
                     if (name == "Caption") seen << panel.Caption();
                     // The second picture write clears the property, so the comparison fails and
                     // "?" is noted. That entry shows the null was already stored when the
                     // notification came.
                     if (name == "Picture") seen << (panel.Picture() == picture ? "picture" : "?");
                   });
  EXPECT_EQ(Notifications(panel,
                          [&] {
                            panel.SetBackColor(0x00FF00);
                            panel.SetCaption(QStringLiteral("Status"));
                            panel.SetPicture(picture);
                            panel.SetPicture(nullptr);
                          }),
            QStringList({"BackColor", "Caption", "Picture", "Picture"}));
  EXPECT_EQ(seen, QStringList({"ff00", "Status", "picture", "?"}));
  EXPECT_EQ(panel.Picture(), nullptr);
}

TEST_F(PanelTest, ABackColourThatNamesNoColourIsRefusedWithoutANotification) {
  FramedPanel& panel = AddPanel(PropertyBag());
  // Set outside the recorded action, so its own notification is not counted, and different from
  // the default, so that a refused write which reset the colour would show.
  panel.SetBackColor(0x00123456);
  EXPECT_EQ(Notifications(panel,
                          [&] {
                            // The error is caught inside the action, so it does not leave
                            // Notifications before the listener is disconnected.
                            EXPECT_EQ(test_support::CaughtError([&] {
                                        // The high bit marks a system colour and the low part is
                                        // its index. Index 0x19, or 25, is refused, while
                                        // 0x80000005 and 0x8000000F are accepted elsewhere in
                                        // these tests.
                                        panel.SetBackColor(0x80000019);
                                      }).number(),
                                      platform::errors::kInvalidPropertyValue);
                          }),
            QStringList());
  EXPECT_EQ(panel.BackColor(), 0x00123456u);
}

}  // namespace
}  // namespace controls::testing
