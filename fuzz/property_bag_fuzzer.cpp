// A button and a framed panel loaded from any saved bag save what they hold, and what they save
// loads back to the same: load, save, load, save gives two equal bags and two equal controls.
#include <QImage>
#include <QString>
#include <array>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "controls/button/styled_button.h"
#include "controls/panel/framed_panel.h"
#include "desktop/font.h"
#include "desktop/picture.h"
#include "desktop/property_bag.h"
#include "fuzz/checks.h"
#include "fuzz/input_guards.h"
#include "system/error.h"

namespace fuzz {

namespace {

// The keys the button and the panel save; the input picks among them or spells its own.
constexpr std::array<const char16_t*, 27> kKeys = {
    u"BTYPE", u"TX",    u"ENAB",  u"FONT",      u"COLTYPE", u"FOCUSR", u"BCOL",
    u"BCOLO", u"FCOL",  u"FCOLO", u"MCOL",      u"MPTR",    u"MICON",  u"PICN",
    u"PICH",  u"UMCOL", u"SOFT",  u"PICPOS",    u"NGREY",   u"FX",     u"HAND",
    u"CHECK", u"VALUE", u"Image", u"BackColor", u"Caption", u"Picture"};

// Texts a picture key may name: the program's own pictures and cursor, nothing, and a file that
// is not there.
constexpr std::array<const char16_t*, 4> kPicturePaths = {
    u":/forms/about-16.png", u":/cursors/101.xpm", u"", u"/nonexistent/picture.png"};

// Reads the input front to back; past its end every read gives zeros.
class Reader {
 public:
  explicit Reader(std::string_view input) : rest_(input) {}
  bool AtEnd() const { return rest_.empty(); }
  std::uint8_t Byte() {
    if (rest_.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
  }
  // Text of a length the first byte gives, in UTF-8.
  QString Text() {
    const std::size_t length = std::min<std::size_t>(Byte(), rest_.size());
    const QString text = QString::fromUtf8(rest_.data(), static_cast<qsizetype>(length));
    rest_.remove_prefix(length);
    return text;
  }
  double Number() {
    std::array<char, sizeof(double)> bytes{};
    for (char& byte : bytes) byte = static_cast<char>(Byte());
    double number = 0;
    std::memcpy(&number, bytes.data(), sizeof number);
    return number;
  }

 private:
  std::string_view rest_;
};

// A small picture made in memory, of the kind and size the bytes pick.
platform::PictureRef MadePicture(Reader& in) {
  const std::uint8_t shape = in.Byte();
  QImage image(1 + shape % 8, 1 + (shape / 8) % 8, QImage::Format_ARGB32);
  image.fill(QColor::fromRgb(in.Byte(), in.Byte(), in.Byte()));
  return platform::Picture::FromImage(
      shape & 0x80 ? platform::PictureKind::kIcon : platform::PictureKind::kBitmap, image);
}

platform::FontRef MadeFont(Reader& in) {
  auto font = std::make_shared<platform::Font>();
  font->name = in.Text();
  font->size = in.Byte() / 4.0;
  const std::uint8_t style = in.Byte();
  font->bold = style & 1;
  font->italic = style & 2;
  font->underline = style & 4;
  font->charset = in.Byte();
  return font;
}

// One entry: a key, then a value of the type the next byte picks.
std::optional<platform::PropertyBag::Value> NextValue(Reader& in) {
  switch (in.Byte() % 7) {
    case 0: return in.Number();
    case 1: return static_cast<double>(static_cast<std::int8_t>(in.Byte()));
    case 2: return in.Byte() % 2 == 1;
    case 3: return in.Text();
    case 4: return MadeFont(in);
    case 5: return MadePicture(in);
    default: return QString::fromUtf16(kPicturePaths[in.Byte() % kPicturePaths.size()]);
  }
}

std::optional<platform::PropertyBag> BagOf(std::string_view input) {
  Reader in(input);
  platform::PropertyBag bag(QStringLiteral("fuzz"));
  while (!in.AtEnd()) {
    const std::uint8_t pick = in.Byte();
    QString key = pick % 32 < kKeys.size() ? QString::fromUtf16(kKeys[pick % 32]) : in.Text();
    if (pick & 0x80) key = key.toLower();  // keys match without regard to case
    const std::optional<platform::PropertyBag::Value> value = NextValue(in);
    if (const QString* text = std::get_if<QString>(&*value)) {
      if (NamesAFileOutsideTheProgram(*text)) return std::nullopt;
    }
    bag.Set(key, *value);
  }
  return bag;
}

bool SamePicture(const platform::PictureRef& a, const platform::PictureRef& b) {
  if (a == nullptr || b == nullptr) return a == b;
  return a->kind == b->kind && a->image == b->image && a->widthHimetric == b->widthHimetric &&
         a->heightHimetric == b->heightHimetric && a->hotSpot == b->hotSpot &&
         a->source == b->source;
}

bool SameFont(const platform::FontRef& a, const platform::FontRef& b) {
  if (a == nullptr || b == nullptr) return a == b;
  return *a == *b;
}

bool SameValue(const platform::PropertyBag::Value& a, const platform::PropertyBag::Value& b) {
  if (a.index() != b.index()) return false;
  if (const auto* font = std::get_if<platform::FontRef>(&a)) {
    return SameFont(*font, std::get<platform::FontRef>(b));
  }
  if (const auto* picture = std::get_if<platform::PictureRef>(&a)) {
    return SamePicture(*picture, std::get<platform::PictureRef>(b));
  }
  return a == b;
}

bool SameBag(const platform::PropertyBag& a, const platform::PropertyBag& b) {
  if (a.Keys() != b.Keys()) return false;
  for (const QString& key : a.Keys()) {
    if (!SameValue(*a.Find(key), *b.Find(key))) return false;
  }
  return true;
}

bool SameSavedProperties(const controls::StyledButton& a, const controls::StyledButton& b) {
  return a.ButtonType() == b.ButtonType() && a.Caption() == b.Caption() &&
         a.Enabled() == b.Enabled() && SameFont(a.Font(), b.Font()) &&
         a.ColorScheme() == b.ColorScheme() && a.ShowFocusRect() == b.ShowFocusRect() &&
         a.BackColor() == b.BackColor() && a.BackOver() == b.BackOver() &&
         a.ForeColor() == b.ForeColor() && a.ForeOver() == b.ForeOver() &&
         a.MaskColor() == b.MaskColor() && a.MousePointer() == b.MousePointer() &&
         SamePicture(a.MouseIcon(), b.MouseIcon()) &&
         SamePicture(a.PictureNormal(), b.PictureNormal()) &&
         SamePicture(a.PictureOver(), b.PictureOver()) && a.UseMaskColor() == b.UseMaskColor() &&
         a.SoftBevel() == b.SoftBevel() && a.PicturePosition() == b.PicturePosition() &&
         a.UseGreyscale() == b.UseGreyscale() && a.SpecialEffect() == b.SpecialEffect() &&
         a.HandPointer() == b.HandPointer() && a.CheckBoxBehaviour() == b.CheckBoxBehaviour() &&
         a.Value() == b.Value();
}

bool SameSavedProperties(const controls::FramedPanel& a, const controls::FramedPanel& b) {
  return a.BackColor() == b.BackColor() && a.Caption() == b.Caption() &&
         SamePicture(a.Picture(), b.Picture());
}

// Loads the control from any bag; says whether it was refused, which keeps what was read before.
bool LoadOrRefuse(platform::UserControl& control, const platform::PropertyBag& bag) {
  return SucceedsOrRefuses([&] { control.Load(bag); },
                           "a refusal of a saved bag is one the bags document",
                           "a saved bag fails only with the program's own error");
}

// A new control of the kind, loaded from what another saved, and what it saves in turn.
template <typename Control>
platform::PropertyBag LoadSaved(Control& control, const platform::PropertyBag& saved) {
  try {
    control.Load(saved);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Failed with: %s\n", error.what());
    Broken("what a control saved loads again");
  }
  platform::PropertyBag savedAgain(QStringLiteral("saved again"));
  control.Save(savedAgain);
  return savedAgain;
}

// Load from the input, save, load a second control from that, save again. A refused load
// leaves a control part read, which no window keeps (it refuses to open); what such a control
// saves still loads, and from there on the round trip holds.
template <typename Control>
void RequireRoundTrip(const platform::PropertyBag& input) {
  Control first;
  const bool loaded = LoadOrRefuse(first, input);
  platform::PropertyBag saved(QStringLiteral("first save"));
  first.Save(saved);

  Control second;
  platform::PropertyBag savedAgain = LoadSaved(second, saved);
  if (loaded) {
    Require(SameBag(saved, savedAgain), "a saved bag loaded and saved again is the same bag");
    Require(SameSavedProperties(first, second),
            "a control loaded from what another saved has the same properties");
    return;
  }
  Control third;
  const platform::PropertyBag savedLast = LoadSaved(third, savedAgain);
  Require(SameBag(savedAgain, savedLast), "a saved bag loaded and saved again is the same bag");
  Require(SameSavedProperties(second, third),
          "a control loaded from what another saved has the same properties");
}

}  // namespace

void CheckPropertyBag(std::string_view input) {
  const std::optional<platform::PropertyBag> bag = BagOf(input);
  if (!bag) return;
  RequireRoundTrip<controls::StyledButton>(*bag);
  RequireRoundTrip<controls::FramedPanel>(*bag);
}

}  // namespace fuzz
