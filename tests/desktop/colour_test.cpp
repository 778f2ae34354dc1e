/*
 * Checks how system colour indexes and packed colour values become RGB values. The fixture
 * prepares a palette of filler colours, Set overwrites chosen entries and installs the result, and
 * GetSysColor and OleTranslateColor are then read against it. The application palette belongs to
 * the whole process, so the fixture puts the former one back when a test ends.
 */
#include "desktop/colour.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

namespace {

using platform::GetSysColor;
using platform::OleTranslateColor;
using platform::Rgb;

// Every role of every group starts out one filler colour, so a lookup of the wrong role or group
// shows as the filler.
class SystemColours : public testing::Test {
 protected:
  // The packed form of QColor(0x03, 0x02, 0x01) from the constructor: red 0x03 is the low byte and
  // blue 0x01 the third.
  static constexpr Rgb kFiller = 0x00010203;

  SystemColours() : saved_(QApplication::palette()) {
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
      for (int role = 0; role < QPalette::NColorRoles; ++role) {
        palette_.setColor(static_cast<QPalette::ColorGroup>(group),
                          static_cast<QPalette::ColorRole>(role), QColor(0x03, 0x02, 0x01));
      }
    }
  }
  ~SystemColours() override { QApplication::setPalette(saved_); }

  // Changes add up in palette_, so entries set earlier in a test stay set. Before the first call
  // the application still has its former palette.
  void Set(QPalette::ColorGroup group, QPalette::ColorRole role, QColor colour) {
    palette_.setColor(group, role, colour);
    QApplication::setPalette(palette_);
  }

  QPalette palette_;

 private:
  QPalette saved_;
};

TEST_F(SystemColours, ComeFromTheMatchingPaletteRoles) {
  struct Case {
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    QColor colour;
    Rgb expected;  // red in the low byte
  };
  const Case cases[] = {
      {15, QPalette::Active, QPalette::Button, QColor(0xEC, 0xE9, 0xD8), 0x00D8E9EC},
      {18, QPalette::Active, QPalette::ButtonText, QColor(0x10, 0x20, 0x30), 0x00302010},
      {16, QPalette::Active, QPalette::Dark, QColor(0xAC, 0xA8, 0x99), 0x0099A8AC},
      {20, QPalette::Active, QPalette::Light, QColor(0xFF, 0xFE, 0xFD), 0x00FDFEFF},
      {21, QPalette::Active, QPalette::Shadow, QColor(0x71, 0x6F, 0x64), 0x00646F71},
      {22, QPalette::Active, QPalette::Midlight, QColor(0xF1, 0xEF, 0xE2), 0x00E2EFF1},
      {13, QPalette::Active, QPalette::Highlight, QColor(0x31, 0x6A, 0xC5), 0x00C56A31},
      {17, QPalette::Disabled, QPalette::Text, QColor(0xAC, 0xA8, 0x98), 0x0098A8AC},
      {3, QPalette::Inactive, QPalette::Highlight, QColor(0x7A, 0x96, 0xDF), 0x00DF967A},
  };
  // The whole table is set before the first lookup, so mixing up two cases shows as the other's
  // colour: indexes 3 and 13 share the Highlight role and differ by group alone.
  for (const Case& c : cases) Set(c.group, c.role, c.colour);
  for (const Case& c : cases) {
    EXPECT_EQ(GetSysColor(c.index), c.expected) << "index " << c.index;
    EXPECT_EQ(OleTranslateColor(platform::SystemColourValue(c.index)), c.expected)
        << "index " << c.index;
  }
}

TEST_F(SystemColours, AreReadAfreshAfterThePaletteChanges) {
  Set(QPalette::Active, QPalette::Button, QColor(0x11, 0x22, 0x33));
  EXPECT_EQ(GetSysColor(platform::system_colour::kButtonFace), 0x00332211u);
  Set(QPalette::Active, QPalette::Button, QColor(0x44, 0x55, 0x66));
  EXPECT_EQ(GetSysColor(platform::system_colour::kButtonFace), 0x00665544u);
  EXPECT_EQ(OleTranslateColor(0x8000000F), 0x00665544u);
}

TEST_F(SystemColours, OutsideTheKnownIndexesThereIsNone) {
  // No entry is set here, so the filler palette has to be installed directly. Index 25 is a gap:
  // 30 above it still has a colour.
  QApplication::setPalette(palette_);
  for (int index : {-1, 25, 31, 255}) EXPECT_EQ(GetSysColor(index), std::nullopt) << index;
  EXPECT_EQ(GetSysColor(0), kFiller);
  EXPECT_EQ(GetSysColor(30), kFiller);
}

TEST(OleTranslateColor, KeepsPlainColoursAndRefusesWhatNamesNone) {
  EXPECT_EQ(OleTranslateColor(0x00000000), 0x00000000u);
  EXPECT_EQ(OleTranslateColor(0x00D8E9EC), 0x00D8E9ECu);
  EXPECT_EQ(OleTranslateColor(0x00FFFFFF), 0x00FFFFFFu);
  EXPECT_EQ(OleTranslateColor(0x02123456), 0x00123456u);  // palette-relative
  // 0x80000019 and 0x8000001F carry the unknown indexes 25 and 31. 0x8000010F would pass for index
  // 15 if its low byte alone were looked at.
  for (platform::ColourValue value : {0x80000019u, 0x8000001Fu, 0x80FFFFFFu, 0x8000010Fu,
                                      0x01000005u, 0xFF000000u, 0x40000000u}) {
    EXPECT_EQ(OleTranslateColor(value), std::nullopt) << std::hex << value;
  }
}

}  // namespace
