// A button's values when new and when loaded, saving and loading its 23 keys, and what each
// property write sets off.
#include <functional>

#include "system/error.h"
#include "tests/controls/button/button_fixture.h"

namespace controls::testing {
namespace {

using platform::Picture;
using platform::PictureKind;
using platform::PropertyBag;

// The kind matters to the tests as much as the size: an icon is accepted as a mouse icon, a bitmap
// is not.
platform::PictureRef SomePicture(PictureKind kind = PictureKind::kBitmap, int size = 16) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::red);
  return Picture::FromImage(kind, image);
}

// The face and text colours of the test palette, as RGB with red in the low byte.
constexpr platform::Rgb kPaletteFace = 0xD8E9EC;
constexpr platform::Rgb kPaletteText = 0x302010;

class ButtonPropertiesTest : public ButtonWindowTest {};

TEST_F(ButtonPropertiesTest, NewInstanceTakesItsNameAndTheColoursOfThatMoment) {
  // The font is set on the window before the button is made, because a new button takes over the
  // font it finds there at that moment.
  window_->setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
  StyledButton& button = AddNewButton({10, 10, 80, 24}, QStringLiteral("Command1"));
  // The recorder is attached before the window is shown, so the empty list at the end proves that
  // neither showing the button nor reading its properties notifies anyone.
  ButtonRecorder recorder(button);
  ShowWindow();

  EXPECT_EQ(button.Caption(), "Command1");
  EXPECT_EQ(button.ButtonType(), StyleClassic3D);
  EXPECT_EQ(button.ColorScheme(), SchemeSystem);
  EXPECT_EQ(button.BackColor(), kPaletteFace);
  EXPECT_EQ(button.BackOver(), kPaletteFace);
  EXPECT_EQ(button.ForeColor(), kPaletteText);
  EXPECT_EQ(button.ForeOver(), kPaletteText);
  EXPECT_EQ(button.MaskColor(), 0xC0C0C0u);
  EXPECT_TRUE(button.Enabled());
  EXPECT_TRUE(button.ShowFocusRect());
  EXPECT_TRUE(button.UseMaskColor());
  EXPECT_EQ(button.Font()->name, "DejaVu Sans");
  EXPECT_DOUBLE_EQ(button.Font()->size, 11);

  EXPECT_FALSE(button.UseGreyscale());
  EXPECT_FALSE(button.HandPointer());
  EXPECT_FALSE(button.SoftBevel());
  EXPECT_FALSE(button.CheckBoxBehaviour());
  EXPECT_FALSE(button.Value());
  EXPECT_EQ(button.PicturePosition(), 0);
  EXPECT_EQ(button.SpecialEffect(), 0);
  EXPECT_EQ(button.MousePointer(), 0);
  EXPECT_EQ(button.MouseIcon(), nullptr);
  EXPECT_EQ(button.PictureNormal(), nullptr);
  EXPECT_EQ(button.PictureOver(), nullptr);
  EXPECT_EQ(button.Version(), "2.0.6 B");
  EXPECT_TRUE(recorder.notifications.isEmpty());
}

TEST_F(ButtonPropertiesTest, EmptyBagGivesTheLoadDefaultsAndKeepsThemAfterAThemeChange) {
  StyledButton& button = AddButton(PropertyBag());
  ShowWindow();

  // A loaded button without "TX" has an empty caption, unlike a new one, which starts with its own
  // name.
  EXPECT_EQ(button.Caption(), "");
  EXPECT_EQ(button.ButtonType(), StyleClassic3D);
  EXPECT_EQ(button.ColorScheme(), SchemeSystem);
  EXPECT_TRUE(button.Enabled());
  EXPECT_TRUE(button.ShowFocusRect());
  EXPECT_TRUE(button.UseMaskColor());
  EXPECT_EQ(button.BackColor(), kPaletteFace);
  EXPECT_EQ(button.BackOver(), kPaletteFace);
  EXPECT_EQ(button.ForeColor(), kPaletteText);
  EXPECT_EQ(button.ForeOver(), kPaletteText);
  EXPECT_EQ(button.MaskColor(), 0xC0C0C0u);
  // "HAND" is false, and its write leaves the arrow whatever "MPTR" said.
  EXPECT_EQ(button.MousePointer(), platform::mouse_pointer::kArrow);
  EXPECT_EQ(button.MouseIcon(), nullptr);
  EXPECT_FALSE(button.SoftBevel());
  EXPECT_FALSE(button.UseGreyscale());
  EXPECT_FALSE(button.CheckBoxBehaviour());
  EXPECT_FALSE(button.Value());
  EXPECT_EQ(button.PicturePosition(), 0);
  EXPECT_EQ(button.SpecialEffect(), 0);

  QPalette other = FixedPalette();
  other.setColor(QPalette::Button, Qt::green);
  // The palette change reaches the widgets as events, so they are processed before the colours are
  // read.
  QApplication::setPalette(other);
  QApplication::processEvents();
  // The property keeps the colour it got when the button was loaded. The working colours are
  // another set, which the system scheme takes from the current palette, so the two differ from
  // here on.
  EXPECT_EQ(button.BackColor(), kPaletteFace);
  EXPECT_EQ(button.Fields().colours.FaceColor, 0x00FF00u) << "the scheme colours follow the theme";
}

TEST_F(ButtonPropertiesTest, SavesAll23KeysInOrderAndLoadsThemBack) {
  // The pictures have different sizes, 16 and 32, so the layout check at the end can tell which of
  // them the measurements come from.
  const auto normal = SomePicture();
  const auto over = SomePicture(PictureKind::kIcon, 32);
  auto font = std::make_shared<platform::Font>();
  font->name = QStringLiteral("宋体");
  font->size = 9.75;
  font->italic = true;
  // The keys are written in small letters and come back in capitals, so a lookup must not depend
  // on case. "MPTR" and "MICON" are left out on purpose: the hand flag sets both, and the save
  // then writes them.
  PropertyBag saved;
  saved.WriteInt32(u"btype", 14);
  saved.WriteString(u"tx", QStringLiteral("&退出  "));
  saved.WriteFlag(u"enab", platform::kFalse);
  saved.WriteFont(u"font", font);
  saved.WriteInt32(u"coltype", 2);
  saved.WriteFlag(u"focusr", platform::kFalse);
  saved.WriteInt32(u"bcol", 0x112233);
  saved.WriteInt32(u"bcolo", 0x445566);
  saved.WriteInt32(u"fcol", 0x778899);
  // The value has its top bit set and does not fit a signed 32-bit number, hence the cast. It has
  // to come back as the same bits and not be turned into a plain colour on the way.
  saved.WriteInt32(u"fcolo", static_cast<std::int32_t>(0x80000012u));
  saved.WriteInt32(u"mcol", 0xFF00FF);
  saved.WritePicture(u"picn", normal);
  saved.WritePicture(u"pich", over);
  saved.WriteFlag(u"umcol", platform::kFalse);
  saved.WriteFlag(u"soft", platform::kTrue);
  saved.WriteInt32(u"picpos", 3);
  saved.WriteFlag(u"ngrey", platform::kTrue);
  saved.WriteInt32(u"fx", 2);
  saved.WriteFlag(u"hand", platform::kTrue);
  saved.WriteFlag(u"check", platform::kTrue);
  saved.WriteFlag(u"value", platform::kTrue);
  StyledButton& first = AddButton(saved);

  PropertyBag written;
  first.Save(written);
  const std::vector<QString> expectedKeys = {"BTYPE", "TX",    "ENAB", "FONT",  "COLTYPE", "FOCUSR",
                                             "BCOL",  "BCOLO", "FCOL", "FCOLO", "MCOL",    "MPTR",
                                             "MICON", "PICN",  "PICH", "UMCOL", "SOFT",    "PICPOS",
                                             "NGREY", "FX",    "HAND", "CHECK", "VALUE"};
  EXPECT_EQ(written.Keys(), expectedKeys);

  // The second button loads what the first one saved. Running the same checks on both shows that
  // the load is right and that a save and a load lose nothing.
  StyledButton& second = AddButton(written, {10, 50, 80, 24}, QStringLiteral("Button2"));
  for (const StyledButton* button : {&first, &second}) {
    EXPECT_EQ(button->ButtonType(), 14);
    EXPECT_EQ(button->Caption(), "&退出  ");
    EXPECT_FALSE(button->Enabled());
    EXPECT_FALSE(button->isEnabled()) << "the host window follows Enabled";
    // This compares pointers, not contents. A later change to the font is therefore seen by every
    // holder of it.
    EXPECT_EQ(button->Font(), font) << "the font is shared, not copied";
    EXPECT_EQ(button->ColorScheme(), 2);
    EXPECT_FALSE(button->ShowFocusRect());
    EXPECT_EQ(button->BackColor(), 0x112233u);
    EXPECT_EQ(button->BackOver(), 0x445566u);
    EXPECT_EQ(button->ForeColor(), 0x778899u);
    EXPECT_EQ(button->ForeOver(), 0x80000012u);
    EXPECT_EQ(button->MaskColor(), 0xFF00FFu);
    EXPECT_EQ(button->PictureNormal(), normal);
    EXPECT_EQ(button->PictureOver(), over);
    EXPECT_FALSE(button->UseMaskColor());
    EXPECT_TRUE(button->SoftBevel());
    EXPECT_EQ(button->PicturePosition(), 3);
    EXPECT_TRUE(button->UseGreyscale());
    EXPECT_EQ(button->SpecialEffect(), 2);
    EXPECT_TRUE(button->HandPointer());
    // Neither value was in the first bag: both come from the hand flag, which puts a custom
    // pointer with a picture of its own in place.
    EXPECT_EQ(button->MousePointer(), platform::mouse_pointer::kCustom);
    EXPECT_NE(button->MouseIcon(), nullptr);
    EXPECT_TRUE(button->CheckBoxBehaviour());
    EXPECT_TRUE(button->Value());
    // The layout measures the normal picture, 16 pixels wide, although the hover picture has 32.
    EXPECT_EQ(button->Fields().layout.PictureWidth, 16);
    EXPECT_EQ(button->Fields().layout.PictureHeight, 16);
  }
}

TEST_F(ButtonPropertiesTest, UnsetPicturesLeaveNoEntryAndLoadAsNone) {
  StyledButton& button = AddButton(PropertyBag());
  PropertyBag written;
  written.WritePicture(u"PICN", SomePicture());  // a stale entry the save must clear
  button.Save(written);
  EXPECT_FALSE(written.Contains(u"PICN"));
  EXPECT_FALSE(written.Contains(u"PICH"));
  EXPECT_FALSE(written.Contains(u"MICON"));
  // Of the 23 keys, the three picture entries are missing. An unset picture removes its entry
  // instead of storing an empty one.
  EXPECT_EQ(written.Keys().size(), 20u);
}

TEST_F(ButtonPropertiesTest, AHandFreeLoadEndsWithTheArrowWhateverThePointerSaid) {
  PropertyBag bag;
  // The bag asks for pointer 11 and brings an icon, so the arrow can only come from the hand flag,
  // which is applied after both.
  bag.WriteInt16(u"mptr", 11);
  bag.WritePicture(u"micon", SomePicture(PictureKind::kIcon, 32));
  bag.WriteFlag(u"hand", platform::kFalse);
  StyledButton& arrow = AddButton(bag);
  EXPECT_EQ(arrow.MousePointer(), platform::mouse_pointer::kArrow);
  EXPECT_EQ(arrow.MouseIcon(), nullptr);
  EXPECT_EQ(arrow.cursor().shape(), Qt::ArrowCursor);

  // The same bag is used again with just the flag changed, so the different outcome is due to the
  // flag alone.
  bag.WriteFlag(u"hand", platform::kTrue);
  StyledButton& hand = AddButton(bag);
  EXPECT_EQ(hand.MousePointer(), platform::mouse_pointer::kCustom);
  ASSERT_NE(hand.MouseIcon(), nullptr);
  EXPECT_EQ(hand.MouseIcon()->kind, PictureKind::kIcon);
  EXPECT_EQ(hand.cursor().shape(), Qt::BitmapCursor);
  // The hot spot is the pixel that counts as the pointer's position. At 5,0 it is on the top row
  // of the picture, not in its middle or its corner.
  EXPECT_EQ(hand.cursor().hotSpot(), QPoint(5, 0)) << "the finger tip points";
}

TEST_F(ButtonPropertiesTest, ALoadThatFailsKeepsTheKeysReadBeforeIt) {
  PropertyBag bag(QStringLiteral("frmTest.json, control 'Button1'"));
  bag.WriteInt32(u"btype", 9);
  bag.WriteString(u"tx", QStringLiteral("Keep"));
  // This text cannot be read as a flag, so the load stops here with a type mismatch. "BTYPE" and
  // "TX" come before it in the load order and "COLTYPE" after it.
  bag.WriteString(u"enab", QStringLiteral("perhaps"));
  bag.WriteInt32(u"coltype", 3);
  // The button is made directly so that the error of its load can be caught and the half-loaded
  // button examined. The window is its Qt parent and deletes it.
  auto* button = new StyledButton(window_.get());
  EXPECT_EQ(test_support::CaughtError([&] { button->Load(bag); }).number(),
            platform::errors::kTypeMismatch);
  EXPECT_EQ(button->ButtonType(), 9);
  EXPECT_EQ(button->Caption(), "Keep");
  // The bag holds 3, so the 0 shows that this key was not reached. Nothing is rolled back either:
  // the two values read earlier stay in force.
  EXPECT_EQ(button->ColorScheme(), 0) << "keys after the failure are not read";
}

// Each write's paints and notifications, in order. Before each write the button was last painted
// down, so a repaint in the last state shows "D" and one in the up state "U"; an unforced
// repaint would show nothing, as state and caption are unchanged.
struct WriteCase {
  // It also becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  std::function<void(StyledButton&)> write;
  // Paints and notifications share one list, because their order towards each other is part of
  // what is checked.
  QStringList timeline;
};

class WriteEffectsTest : public ButtonWindowTest,
                         public ::testing::WithParamInterface<WriteCase> {};

TEST_P(WriteEffectsTest, RepaintsAndNotifiesInOrder) {
  StyledButton& button = AddButton(PropertyBag());
  ShowWindow();
  button.clearFocus();  // so that disabling it moves no focus
  // The forced paint fixes the last state as down. It runs before the recorder exists, so it does
  // not appear in the timeline.
  button.Redraw(StateDown, true);
  ButtonRecorder recorder(button);
  GetParam().write(button);
  EXPECT_EQ(recorder.timeline, GetParam().timeline);
}

// Each call makes a new font, so no case can see changes that another case made to a shared one.
const auto kFont = [] { return std::make_shared<platform::Font>(); };

// Most writes repaint first and notify after, but the picture position does it the other way
// round. Writes that start over from the up state show "U", the others keep the last state. The
// single font attributes repaint without a notification, while pointer and hand writes notify
// without a paint. The hover picture notifies as "PICO", although it is saved under "PICH", and
// does not repaint while the pointer is away.
INSTANTIATE_TEST_SUITE_P(
    EveryProperty, WriteEffectsTest,
    ::testing::Values(
        WriteCase{"BackColor", [](auto& b) { b.SetBackColor(1); }, {"paint D", "BCOL"}},
        WriteCase{"BackOver", [](auto& b) { b.SetBackOver(1); }, {"paint D", "BCOLO"}},
        WriteCase{"ForeColor", [](auto& b) { b.SetForeColor(1); }, {"paint D", "FCOL"}},
        WriteCase{"ForeOver", [](auto& b) { b.SetForeOver(1); }, {"paint D", "FCOLO"}},
        WriteCase{"MaskColor", [](auto& b) { b.SetMaskColor(1); }, {"paint D", "MCOL"}},
        WriteCase{"ButtonType", [](auto& b) { b.SetButtonType(6); }, {"paint U", "BTYPE"}},
        WriteCase{"Caption", [](auto& b) { b.SetCaption("x"); }, {"paint U", "TX"}},
        WriteCase{"Enabled", [](auto& b) { b.SetEnabled(false); }, {"paint U", "ENAB"}},
        WriteCase{"Font", [](auto& b) { b.SetFont(kFont()); }, {"paint U", "FONT"}},
        WriteCase{"FontBold", [](auto& b) { b.SetFontBold(true); }, {"paint U"}},
        WriteCase{"FontItalic", [](auto& b) { b.SetFontItalic(true); }, {"paint U"}},
        WriteCase{"FontUnderline", [](auto& b) { b.SetFontUnderline(true); }, {"paint U"}},
        WriteCase{"FontSize", [](auto& b) { b.SetFontSize(12); }, {"paint U"}},
        WriteCase{"FontName", [](auto& b) { b.SetFontName("Serif"); }, {"paint U"}},
        WriteCase{"ColorScheme", [](auto& b) { b.SetColorScheme(3); }, {"paint U", "COLTYPE"}},
        WriteCase{"ShowFocusRect", [](auto& b) { b.SetShowFocusRect(false); },
                  {"paint D", "FOCUSR"}},
        WriteCase{"MousePointer", [](auto& b) { b.SetMousePointer(11); }, {"MPTR"}},
        WriteCase{"MouseIcon", [](auto& b) { b.SetMouseIcon(SomePicture(PictureKind::kIcon)); },
                  {"MICON"}},
        WriteCase{"HandPointer", [](auto& b) { b.SetHandPointer(true); }, {"HAND"}},
        WriteCase{"SoftBevel", [](auto& b) { b.SetSoftBevel(true); }, {"paint D", "SOFT"}},
        WriteCase{"PictureNormal", [](auto& b) { b.SetPictureNormal(SomePicture()); },
                  {"paint D", "PICN"}},
        WriteCase{"PictureOverWhileAway", [](auto& b) { b.SetPictureOver(SomePicture()); },
                  {"PICO"}},
        WriteCase{"PicturePosition", [](auto& b) { b.SetPicturePosition(2); },
                  {"PICPOS", "paint D"}},
        WriteCase{"UseMaskColorWithoutPicture", [](auto& b) { b.SetUseMaskColor(false); },
                  {"UMCOL"}},
        WriteCase{"UseMaskColorWithPicture",
                  [](auto& b) {
                    // Without a picture the mask flag changes nothing that is visible, so it
                    // repaints only once one is set. The first two entries belong to setting the
                    // picture.
                    b.SetPictureNormal(SomePicture());
                    b.SetUseMaskColor(false);
                  },
                  {"paint D", "PICN", "paint D", "UMCOL"}},
        WriteCase{"UseGreyscaleWithoutPicture", [](auto& b) { b.SetUseGreyscale(true); },
                  {"NGREY"}},
        WriteCase{"UseGreyscaleWithPicture",
                  [](auto& b) {
                    // The grey flag follows the same rule: it affects the picture alone and causes
                    // a paint only when there is one.
                    b.SetPictureNormal(SomePicture());
                    b.SetUseGreyscale(true);
                  },
                  {"paint D", "PICN", "paint D", "NGREY"}},
        WriteCase{"SpecialEffect", [](auto& b) { b.SetSpecialEffect(1); }, {"paint D", "FX"}},
        WriteCase{"CheckBoxBehaviour", [](auto& b) { b.SetCheckBoxBehaviour(true); },
                  {"paint D", "CHECK"}},
        WriteCase{"ValueOfAPlainButton", [](auto& b) { b.SetValue(true); }, {"VALUE"}},
        WriteCase{"ValueOfAToggleButton",
                  [](auto& b) {
                    // The button starts from up here, so that the "D" can come only from the
                    // value. Making it a toggle repaints in the current state, and only then does
                    // a true value press it down; on a plain button the value is stored and
                    // notified without a paint.
                    b.Redraw(StateUp, true);
                    b.SetCheckBoxBehaviour(true);
                    b.SetValue(true);
                  },
                  {"paint U", "paint U", "CHECK", "paint D", "VALUE"}},
        WriteCase{"UncheckingAToggleThatIsOn",
                  [](auto& b) {
                    // The steps of the case before are repeated to leave the toggle down. Ending
                    // the toggle behaviour repaints but does not lift the button.
                    b.Redraw(StateUp, true);
                    b.SetCheckBoxBehaviour(true);
                    b.SetValue(true);
                    b.SetCheckBoxBehaviour(false);
                  },
                  // Drawn in the last state, which the toggle left down.
                  {"paint U", "paint U", "CHECK", "paint D", "VALUE", "paint D", "CHECK"}},
        WriteCase{"WhileRefreshIsDisabled",
                  [](auto& b) {
                    // While refreshing is off, writes still store and notify. The caption would
                    // otherwise have repainted in the up state; as that paint was held back, the
                    // last state is still down when Refresh paints once for both changes.
                    b.DisableRefresh();
                    b.SetBackColor(1);
                    b.SetCaption("x");
                    b.Refresh();
                  },
                  // Refresh repaints in the state of the last paint before the pause.
                  {"BCOL", "TX", "paint D"}}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

TEST_F(ButtonPropertiesTest, HoverColoursFollowTheFaceOnlyWhileDesigning) {
  StyledButton& button = AddButton(PropertyBag());
  button.SetBackColor(0x111111);
  button.SetForeColor(0x222222);
  // AddButton leaves the button in run mode, where the normal and hover colours are separate
  // values and writing one does not touch the other.
  EXPECT_EQ(button.BackOver(), kPaletteFace) << "at run time the hover face stays";
  EXPECT_EQ(button.ForeOver(), kPaletteText);

  // False stands for design mode. From here on a write to a normal colour is copied to its hover
  // colour, so anyone setting both has to write the hover colour second.
  button.SetAmbientUserMode(false);
  button.SetBackColor(0x333333);
  button.SetForeColor(0x444444);
  EXPECT_EQ(button.BackOver(), 0x333333u);
  EXPECT_EQ(button.ForeOver(), 0x444444u);
}

TEST_F(ButtonPropertiesTest, EtchedStyleMakesTheFontBoldOnlyWhileDesigning) {
  StyledButton& running = AddButton(PropertyBag());
  running.SetButtonType(StyleEtched);
  EXPECT_FALSE(running.FontBold());

  StyledButton& designing = AddButton(PropertyBag());
  // The mode has to change before the style is written, because the font is made bold by that
  // write.
  designing.SetAmbientUserMode(false);
  designing.SetButtonType(StyleEtched);
  EXPECT_TRUE(designing.FontBold());
}

TEST_F(ButtonPropertiesTest, FontAttributesChangeTheSavedFontWithoutANotification) {
  StyledButton& button = AddButton(PropertyBag());
  ButtonRecorder recorder(button);
  button.SetFontBold(true);
  button.SetFontName(QStringLiteral("Liberation Serif"));
  button.SetFontSize(14);
  EXPECT_TRUE(recorder.notifications.isEmpty());

  PropertyBag written;
  button.Save(written);
  // The bag gives back the very font object the button holds, so attributes changed through the
  // button are in the saved font without a further step.
  const platform::FontRef saved = written.ReadFont(u"FONT", nullptr);
  EXPECT_EQ(saved, button.Font());
  EXPECT_TRUE(saved->bold);
  EXPECT_EQ(saved->name, "Liberation Serif");
  EXPECT_DOUBLE_EQ(saved->size, 14);
}

TEST_F(ButtonPropertiesTest, FontSizeReadsToTheNearestWholeNumberWithHalvesToEven) {
  StyledButton& button = AddButton(PropertyBag());
  // Halves go to the even neighbour: 8.5 gives 8, 9.5 gives 10 and 10.5 gives 10 as well, where
  // ordinary rounding up would give 9, 10 and 11. The other two values show that anything but a
  // half goes to the nearest number.
  for (const auto& [points, expected] :
       {std::pair{8.5, 8}, {9.5, 10}, {9.75, 10}, {8.25, 8}, {10.5, 10}}) {
    auto font = std::make_shared<platform::Font>();
    font->size = points;
    button.SetFont(font);
    EXPECT_EQ(button.FontSize(), expected) << points << " points";
  }
}

TEST_F(ButtonPropertiesTest, MousePointerOutOfRangeFailsBeforeTheHostAndNotifiesNothing) {
  StyledButton& button = AddButton(PropertyBag());
  ButtonRecorder recorder(button);
  // 40000 and -40000 do not fit a 16-bit number, so they fail as an overflow before their meaning
  // is looked at. 50 fits but is no known pointer, which gives the other error.
  for (const auto& [number, error] : {std::pair{40000, platform::errors::kOverflow},
                                      {-40000, platform::errors::kOverflow},
                                      {50, platform::errors::kInvalidPropertyValue}}) {
    EXPECT_EQ(test_support::CaughtError([&] { button.SetMousePointer(number); }).number(), error)
        << number;
  }
  // After three failed writes the pointer is as it was and nothing was announced, so a failing
  // write has no partial effect.
  EXPECT_EQ(button.MousePointer(), platform::mouse_pointer::kArrow);
  EXPECT_TRUE(recorder.notifications.isEmpty());

  button.SetMousePointer(11);
  EXPECT_EQ(button.cursor().shape(), Qt::WaitCursor);
}

TEST_F(ButtonPropertiesTest, NoFontIsRefusedAndTheOldOneStays) {
  StyledButton& button = AddButton(PropertyBag());
  const platform::FontRef before = button.Font();
  ButtonRecorder recorder(button);
  // A missing font is refused with an error before anything is replaced, so code that draws or
  // measures text can count on having a font after loading.
  EXPECT_EQ(test_support::CaughtError([&] { button.SetFont(nullptr); }).number(),
            platform::errors::kObjectNotSet);
  EXPECT_EQ(button.Font(), before);
  EXPECT_TRUE(recorder.notifications.isEmpty());
}

TEST_F(ButtonPropertiesTest, AMouseIconTheHostRefusesIsIgnoredButStillNotified) {
  StyledButton& button = AddButton(PropertyBag());
  ButtonRecorder recorder(button);
  // Unlike a pointer number out of range, a picture of the wrong kind raises no error here. The
  // old value stays, and the notification goes out all the same, so a listener must read the
  // property to learn what it holds.
  button.SetMouseIcon(SomePicture(PictureKind::kBitmap));
  EXPECT_EQ(button.MouseIcon(), nullptr);
  EXPECT_EQ(recorder.notifications, QStringList{"MICON"});
}

}  // namespace
}  // namespace controls::testing
