#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// The pixels one line of text covers, drawn once and then stamped in any colour at any place:
// a caption is drawn several times in each paint, in the same font and at whole-pixel offsets,
// and without anti-aliasing its pixels are the same set each time.
class TextInk {
 public:
  // The ink of the line, with an underline under each character whose index is listed, as the
  // font draws it with its pen at the baseline's left end. At a scale above 1 the glyphs are
  // drawn at scale × scale device pixels per logical one, and the ink is in device pixels.
  static std::shared_ptr<const TextInk> Of(const QFont& font, const QFontMetrics& metrics,
                                           const QString& line,
                                           const std::vector<qsizetype>& underlined, int scale = 1);

  // Colours the ink's pixels with the baseline's left end at (x, baseline), inside the clip, all
  // in the ink's pixels.
  void Stamp(QImage& image, int x, int baseline, const QRect& clip, QRgb colour) const;

 private:
  struct Run {
    int y;      // from the baseline
    int left;   // from the pen
    int right;  // just past the run
  };
  std::vector<Run> runs_;
};

}  // namespace platform
