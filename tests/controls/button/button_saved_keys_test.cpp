// Every saved key through the one table: a write announces it once under its name, a save writes
// it under its key, and a load brings it back.
#include <functional>
#include <memory>

#include "tests/controls/button/button_fixture.h"

namespace controls::testing {
namespace {

using platform::PropertyBag;

// The kind is the only thing that varies. Each call builds a separate picture, so a caller that
// wants to compare against it later has to keep the one it wrote.
platform::PictureRef SomePicture(platform::PictureKind kind) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::blue);
  return platform::Picture::FromImage(kind, image);
}

// A write that moves the key away from the value a loaded empty bag gives, and how a button
// loaded from the save shows it; no check where the load's HandPointer write settles the value.
struct KeyCase {
  SavedKey key;
  const char* bag;
  const char* notified;
  std::function<void(StyledButton&)> write;
  // An empty function switches the check off, so callers must test it before calling.
  std::function<bool(const StyledButton&)> holds;
};

// The font and the two button pictures are made once per call and captured by value in both
// lambdas of their row. They therefore outlive this function, and a loaded button is compared with
// the same object that was written.
std::vector<KeyCase> Cases() {
  const auto font = std::make_shared<platform::Font>();
  font->name = QStringLiteral("Serif");
  font->size = 13;
  const auto normal = SomePicture(platform::PictureKind::kBitmap);
  const auto over = SomePicture(platform::PictureKind::kIcon);
  using K = SavedKey;
  using B = StyledButton;
  // The rows stand in the order of the saved key table, because the first test compares the two
  // lists index by index. A new key needs its row here at the same position.
  return {
      {K::ButtonType, "BTYPE", "BTYPE", [](B& b) { b.SetButtonType(9); },
       [](const B& b) { return b.ButtonType() == 9; }},
      {K::Caption, "TX", "TX", [](B& b) { b.SetCaption(QStringLiteral("&Go")); },
       [](const B& b) { return b.Caption() == u"&Go"; }},
      {K::Enabled, "ENAB", "ENAB", [](B& b) { b.SetEnabled(false); },
       [](const B& b) { return !b.Enabled(); }},
      {K::Font, "FONT", "FONT", [font](B& b) { b.SetFont(font); },
       [font](const B& b) { return b.Font() == font; }},
      {K::ColorScheme, "COLTYPE", "COLTYPE", [](B& b) { b.SetColorScheme(3); },
       [](const B& b) { return b.ColorScheme() == 3; }},
      {K::ShowFocusRect, "FOCUSR", "FOCUSR", [](B& b) { b.SetShowFocusRect(false); },
       [](const B& b) { return !b.ShowFocusRect(); }},
      {K::BackColor, "BCOL", "BCOL", [](B& b) { b.SetBackColor(0x010203); },
       [](const B& b) { return b.BackColor() == 0x010203u; }},
      {K::BackOver, "BCOLO", "BCOLO", [](B& b) { b.SetBackOver(0x040506); },
       [](const B& b) { return b.BackOver() == 0x040506u; }},
      {K::ForeColor, "FCOL", "FCOL", [](B& b) { b.SetForeColor(0x070809); },
       [](const B& b) { return b.ForeColor() == 0x070809u; }},
      {K::ForeOver, "FCOLO", "FCOLO", [](B& b) { b.SetForeOver(0x80000012u); },
       [](const B& b) { return b.ForeOver() == 0x80000012u; }},
      {K::MaskColor, "MCOL", "MCOL", [](B& b) { b.SetMaskColor(0xFF00FF); },
       [](const B& b) { return b.MaskColor() == 0xFF00FFu; }},
      {K::MousePointer, "MPTR", "MPTR", [](B& b) { b.SetMousePointer(11); }, nullptr},
      {K::MouseIcon, "MICON", "MICON",
       [](B& b) { b.SetMouseIcon(SomePicture(platform::PictureKind::kIcon)); }, nullptr},
      {K::PictureNormal, "PICN", "PICN", [normal](B& b) { b.SetPictureNormal(normal); },
       [normal](const B& b) { return b.PictureNormal() == normal; }},
      // Saved as "PICH" but announced as "PICO", as containers have always been told.
      {K::PictureOver, "PICH", "PICO", [over](B& b) { b.SetPictureOver(over); },
       [over](const B& b) { return b.PictureOver() == over; }},
      {K::UseMaskColor, "UMCOL", "UMCOL", [](B& b) { b.SetUseMaskColor(false); },
       [](const B& b) { return !b.UseMaskColor(); }},
      {K::SoftBevel, "SOFT", "SOFT", [](B& b) { b.SetSoftBevel(true); },
       [](const B& b) { return b.SoftBevel(); }},
      {K::PicturePosition, "PICPOS", "PICPOS", [](B& b) { b.SetPicturePosition(PositionBehind); },
       [](const B& b) { return b.PicturePosition() == PositionBehind; }},
      {K::UseGreyscale, "NGREY", "NGREY", [](B& b) { b.SetUseGreyscale(true); },
       [](const B& b) { return b.UseGreyscale(); }},
      {K::SpecialEffect, "FX", "FX", [](B& b) { b.SetSpecialEffect(EffectShadowed); },
       [](const B& b) { return b.SpecialEffect() == EffectShadowed; }},
      {K::HandPointer, "HAND", "HAND", [](B& b) { b.SetHandPointer(true); },
       [](const B& b) {
         // Loading the hand also has to leave the custom pointer set, so both are checked.
         return b.HandPointer() && b.MousePointer() == platform::mouse_pointer::kCustom;
       }},
      {K::CheckBoxBehaviour, "CHECK", "CHECK", [](B& b) { b.SetCheckBoxBehaviour(true); },
       [](const B& b) { return b.CheckBoxBehaviour(); }},
      {K::Value, "VALUE", "VALUE", [](B& b) { b.SetValue(true); },
       [](const B& b) { return b.Value(); }},
  };
}

class ButtonSavedKeysTest : public ButtonWindowTest {};

TEST_F(ButtonSavedKeysTest, TheTableHoldsEachKeyOnceInSavingOrderWithItsNames) {
  const std::vector<KeyCase> cases = Cases();
  const SavedKeyTable& table = StyledButton::SavedKeys();
  // The sizes must agree before the loop, which runs to the table's size and uses the same index
  // in cases.
  ASSERT_EQ(cases.size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(cases[i].bag);
    EXPECT_EQ(table[i].key, cases[i].key);
    EXPECT_EQ(table[i].bag, QLatin1String(cases[i].bag));
    EXPECT_EQ(table[i].notified, QLatin1String(cases[i].notified));
    // The addresses are compared, so RowOf has to return the row inside the table itself and not
    // an equal copy of it.
    EXPECT_EQ(&StyledButton::RowOf(cases[i].key), &table[i]);
  }
}

TEST_F(ButtonSavedKeysTest, EachKeyNotifiesOnceUnderItsNameAndRoundTrips) {
  ShowWindow();
  // This save of a button nobody wrote to is the baseline for every key. It answers two questions
  // below: whether the write shows at all, and whether it disturbed any other key.
  PropertyBag untouched;
  AddButton(PropertyBag()).Save(untouched);
  for (const KeyCase& key : Cases()) {
    SCOPED_TRACE(key.bag);
    const QString bagKey = QString::fromLatin1(key.bag);
    // Each key gets a new button, so no write can be hidden or caused by the one before it.
    auto& written = AddButton(PropertyBag());
    // The recorder comes after the load, so only the write is heard. The comparison with a
    // one-element list then rejects a missing announcement, a second one and a wrong name alike.
    ButtonRecorder recorder(written);
    key.write(written);
    EXPECT_EQ(recorder.notifications, QStringList{QString::fromLatin1(key.notified)});

    PropertyBag saved;
    written.Save(saved);
    ASSERT_TRUE(saved.Contains(bagKey));
    // A key the baseline lacks counts as a difference by its presence alone. The order of the two
    // halves matters, because the baseline's entry is dereferenced only when it is known to be
    // there.
    EXPECT_TRUE(!untouched.Contains(bagKey) || *saved.Find(bagKey) != *untouched.Find(bagKey))
        << "the write shows in the save";
    // Only this key differs from an untouched button's save.
    for (const QString& other : saved.Keys()) {
      // The hover colours follow while designing, the hand brings its pointer and icon, and each
      // button has a font object of its own.
      const bool follows = (key.key == SavedKey::BackColor && other == u"BCOLO") ||
                           (key.key == SavedKey::ForeColor && other == u"FCOLO") ||
                           (key.key == SavedKey::HandPointer && other.startsWith(u'M')) ||
                           other == u"FONT";
      if (other == bagKey || follows) continue;
      SCOPED_TRACE(other.toStdString());
      // This stops the test before Find is dereferenced for a key that only the written button
      // saved.
      ASSERT_TRUE(untouched.Contains(other));
      EXPECT_TRUE(*saved.Find(other) == *untouched.Find(other));
    }

    // The button is built from the save alone, so a key that is written to the bag but not read
    // back fails here.
    const auto& loaded = AddButton(saved);
    if (key.holds) {
      EXPECT_TRUE(key.holds(loaded));
    }
    // Both buttons go before the next key, so the window does not fill up as the loop runs.
    delete &written;
    delete &loaded;
  }
}

}  // namespace
}  // namespace controls::testing
