// Text on the drawing surface: measuring and drawing code page 936 text with line breaks and
// access-key underlines, laid out the way the classic DrawTextA lays it out.
#include <QCache>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "desktop/drawing_surface.h"
#include "desktop/qt_colour.h"
#include "desktop/text_ink.h"
#include "system/code_page_936.h"

namespace platform {

namespace {

bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

// The first count bytes, without a lead byte whose trail byte the count cut off: the callers count
// characters, not bytes, so a cut can land inside a double-byte character.
std::string_view FirstBytes(std::string_view text, int count) {
  if (count <= 0) return {};
  text = text.substr(0, std::min<std::size_t>(text.size(), static_cast<std::size_t>(count)));
  std::size_t i = 0;
  while (i < text.size()) {
    if (!IsLeadByte(static_cast<unsigned char>(text[i]))) {
      ++i;
    } else if (i + 1 < text.size()) {
      i += 2;
    } else {
      return text.substr(0, i);
    }
  }
  return text;
}

// The bytes as Qt text. Bytes that are no code page 936 character show as "?", one for each
// character-sized piece, so one bad byte does not lose the whole caption.
QString Decode(std::string_view bytes) {
  QString text;
  if (const auto utf8 = Cp936ToUtf8(bytes)) {
    text = QString::fromUtf8(utf8->data(), static_cast<qsizetype>(utf8->size()));
  } else {
    std::size_t i = 0;
    while (i < bytes.size()) {
      const std::size_t length =
          IsLeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size() ? 2 : 1;
      const auto piece = Cp936ToUtf8(bytes.substr(i, length));
      text += piece ? QString::fromUtf8(piece->data(), static_cast<qsizetype>(piece->size()))
                    : QStringLiteral("?");
      i += length;
    }
  }
  return text;
}

bool IsLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }

// Every non-ASCII character of code page 936 is a double-byte one, except the euro sign at 0x80.
bool IsDoubleByte(QChar c) { return c.unicode() > 0x7F && c.unicode() != 0x20AC; }

struct Line {
  qsizetype start;
  qsizetype end;
  int width = 0;                       // its advance
  std::shared_ptr<const TextInk> ink;  // its pixels, underlines included
};

// The text as shown, the positions of the characters to underline, and its lines.
struct Layout {
  QString shown;
  std::vector<qsizetype> accessKeys;
  std::vector<Line> lines;
  int width = 0;
};

// "&" marks the next character as an access key and disappears; "&&" shows one "&".
void StripAccessMarkers(const QString& text, Layout& layout) {
  layout.shown.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'&') {
      layout.shown += text[i];
    } else if (i + 1 < text.size()) {
      ++i;
      if (text[i] != u'&' && !IsLineBreak(text[i]))
        layout.accessKeys.push_back(layout.shown.size());
      layout.shown += text[i];
    }
  }
}

int Advance(const QFontMetrics& metrics, const QString& text, qsizetype start, qsizetype end) {
  return metrics.horizontalAdvance(QStringView(text).mid(start, end - start).toString());
}

// Breaks one paragraph (text between line breaks) into lines no wider than wrapWidth where the
// words allow it. The spaces at a break are dropped; the paragraph's own trailing spaces stay on
// its last line, since they ask for no break.
void WrapParagraph(const QString& text, qsizetype start, qsizetype end, int wrapWidth,
                   const QFontMetrics& metrics, std::vector<Line>& lines) {
  qsizetype contentEnd = end;
  while (contentEnd > start && text[contentEnd - 1] == u' ') --contentEnd;

  while (true) {
    // The last place the line may end that still fits, and where the next line would begin.
    qsizetype fitEnd = -1;
    qsizetype fitNext = -1;
    bool overflowed = false;
    qsizetype i = start;
    while (i < contentEnd) {
      qsizetype breakEnd = -1;
      qsizetype breakNext = -1;
      if (text[i] == u' ') {
        breakEnd = i;
        while (i < contentEnd && text[i] == u' ') ++i;
        breakNext = i;
      } else {
        ++i;
        if (i < contentEnd && IsDoubleByte(text[i - 1]) && IsDoubleByte(text[i])) {
          breakEnd = breakNext = i;
        }
      }
      if (breakEnd <= start) continue;  // leading spaces belong to the first word
      if (Advance(metrics, text, start, breakEnd) <= wrapWidth) {
        fitEnd = breakEnd;
        fitNext = breakNext;
        continue;
      }
      if (fitEnd < 0) {  // one word wider than the rectangle stands alone
        fitEnd = breakEnd;
        fitNext = breakNext;
      }
      overflowed = true;
      break;
    }
    if (!overflowed && (fitEnd < 0 || Advance(metrics, text, start, contentEnd) <= wrapWidth)) {
      lines.push_back({start, end, 0, nullptr});
      return;
    }
    lines.push_back({start, fitEnd, 0, nullptr});
    start = fitNext;
  }
}

// The lines of the shown text: a CR LF, or a lone CR or LF, always ends one; with a wrap width,
// so does a word that would pass it. Empty text has no lines.
void BreakLines(Layout& layout, bool wordBreak, int wrapWidth, const QFontMetrics& metrics) {
  const QString& text = layout.shown;
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = start;
    while (end < text.size() && !IsLineBreak(text[end])) ++end;
    if (wordBreak) {
      WrapParagraph(text, start, end, wrapWidth, metrics, layout.lines);
    } else {
      layout.lines.push_back({start, end, 0, nullptr});
    }
    if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() &&
        text[end + 1] == u'\n') {
      ++end;
    }
    start = end + 1;
  }
  for (Line& line : layout.lines) {
    line.width = Advance(metrics, text, line.start, line.end);
    layout.width = std::max(layout.width, line.width);
  }
}

// The bytes laid out in the font, or found so: a paint draws the same caption at the same width
// several times, and every paint of a button draws the same caption again. Found, the bytes are
// not even decoded.
std::shared_ptr<const Layout> LayoutOf(const QFont& font, const QString& fontKey,
                                       const QFontMetrics& metrics, std::string_view bytes,
                                       bool wordBreak, int wrapWidth, int scale) {
  thread_local QCache<QString, std::shared_ptr<const Layout>> cache(32);
  QString key = fontKey;
  key += QChar(0x1F);
  // A scale above 1 is one control character, which no width or "-" starts with; at one to one
  // the key is left as short as it can be, since a paint looks the caption up several times.
  if (scale != 1) key += QChar(static_cast<char16_t>(scale));
  key += wordBreak ? QString::number(wrapWidth) : QStringLiteral("-");
  key += QChar(0x1F);
  // Each byte as one character of its own, so that the key tells every byte string apart.
  key += QLatin1String(bytes.data(), static_cast<qsizetype>(bytes.size()));
  if (const auto* cached = cache.object(key)) return *cached;

  auto layout = std::make_shared<Layout>();
  StripAccessMarkers(Decode(bytes), *layout);
  BreakLines(*layout, wordBreak, wrapWidth, metrics);
  for (Line& line : layout->lines) {
    const QString shown = layout->shown.mid(line.start, line.end - line.start);
    std::vector<qsizetype> underlined;
    for (const qsizetype accessKey : layout->accessKeys) {
      if (accessKey >= line.start && accessKey < line.end)
        underlined.push_back(accessKey - line.start);
    }
    line.ink = TextInk::Of(font, metrics, shown, underlined, scale);
  }
  std::shared_ptr<const Layout> result = layout;
  cache.insert(key, new std::shared_ptr<const Layout>(result));
  return result;
}

}  // namespace

void DrawingSurface::SelectFont(const QFont& font) {
  // A caption drawn bold as well goes back and forth between two fonts in each paint, so the
  // font selected before keeps its metrics.
  if (otherFont_.metrics && font == otherFont_.asked) {
    std::swap(font_, otherFont_.font);
    std::swap(fontKey_, otherFont_.key);
    std::swap(metrics_, otherFont_.metrics);
    std::swap(askedFont_, otherFont_.asked);
    return;
  }
  if (metrics_) otherFont_ = {askedFont_, font_, fontKey_, metrics_};
  askedFont_ = font;
  // Every text pixel must be exactly the text colour: the caption effects draw offset copies of
  // the text in other colours, and blended edges would mix them.
  font_ = font;
  font_.setStyleStrategy(
      static_cast<QFont::StyleStrategy>(font_.styleStrategy() | QFont::NoAntialias));
  fontKey_ = font_.key();
  metrics_.emplace(font_);
}

int DrawingSurface::WrapWidthFor(std::string_view bytes, int width) const {
  for (const WrapMeasured& measured : wrapMeasured_) {
    if (width == measured.measuredWidth && fontKey_ == measured.fontKey &&
        bytes == measured.bytes) {
      return measured.offeredWidth;
    }
  }
  return width;
}

void DrawingSurface::NoteWrapMeasured(std::string_view bytes, int measuredWidth, int offeredWidth) {
  // A new measurement in a font replaces that font's last one, or else the older font's.
  const std::size_t slot = wrapMeasured_[newerWrapMeasured_].fontKey == fontKey_
                               ? newerWrapMeasured_
                               : 1 - newerWrapMeasured_;
  wrapMeasured_[slot] = {fontKey_, std::string(bytes), measuredWidth, offeredWidth};
  newerWrapMeasured_ = slot;
}

int DrawingSurface::DrawTextA(std::string_view text, int count, Rect& rect, std::uint32_t flags) {
  if (!metrics_) SelectFont(font_);
  const QFontMetrics& metrics = *metrics_;
  const std::string_view bytes = FirstBytes(text, count);
  const bool wordBreak = (flags & draw_text::DT_WORDBREAK) != 0;
  const bool measuring = (flags & draw_text::DT_CALCRECT) != 0;
  int wrapWidth = rect.right - rect.left;
  if (wordBreak && !measuring) wrapWidth = WrapWidthFor(bytes, wrapWidth);
  const std::shared_ptr<const Layout> laidOut =
      LayoutOf(font_, fontKey_, metrics, bytes, wordBreak, wrapWidth, scale_);
  const Layout& layout = *laidOut;
  const int lineHeight = metrics.height();
  const int height = static_cast<int>(layout.lines.size()) * lineHeight;

  if (measuring) {
    if (wordBreak) NoteWrapMeasured(bytes, layout.width, wrapWidth);
    rect.right = rect.left + layout.width;
    rect.bottom = rect.top + height;
    return height;
  }

  // The classic function centres vertically only in its single-line mode, which the controls do
  // not use, so DT_VCENTER changes nothing here.
  const QRect clip = QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top)
                         .intersected(QRect(0, 0, Width(), Height()));
  if (layout.lines.empty() || clip.isEmpty()) return height;
  // Lines are placed on logical pixels and their ink is in device pixels.
  const int n = scale_;
  const QRect deviceClip(clip.topLeft() * n, clip.size() * n);

  const QRgb colour = ToQRgb(textColour_);
  const int rectWidth = rect.right - rect.left;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const Line& line = layout.lines[i];
    const int top = rect.top + static_cast<int>(i) * lineHeight;
    if (top > clip.bottom()) break;
    const int x =
        (flags & draw_text::DT_CENTER) ? rect.left + (rectWidth - line.width) / 2 : rect.left;
    line.ink->Stamp(image_, x * n, (top + metrics.ascent()) * n, deviceClip, colour);
  }
  return height;
}

std::string ToAnsiCodePage(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  const std::string_view whole(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  std::string bytes;
  if (auto converted = Utf8ToCp936(whole)) {
    bytes = std::move(*converted);
  } else {
    std::string_view rest = whole;
    while (auto character = NextUtf8Character(rest)) {
      const auto one = character->valid ? Utf8ToCp936(character->bytes) : std::nullopt;
      bytes += one ? *one : std::string("?");
    }
  }
  return bytes;
}

}  // namespace platform
