/*
 * Paints a sheet with one button per cell, styles down and looks across. For each cell the
 * caller's options are copied, the style is replaced, the column's look is added, and a
 * PreviewStage built from the copy supplies the image. Labels and cells take their positions from
 * GalleryCellOrigin, which also yields the sheet's size, so a change there moves them together. A
 * stage shows a real window, so the application object must exist first.
 */
#include "tools/button_preview/gallery.h"

#include <QFont>
#include <QPainter>
#include <array>

#include "controls/button/style_names.h"
#include "desktop/surface_scale.h"
#include "tools/button_preview/button_render.h"
#include "tools/button_preview/sample_picture.h"

namespace button_preview {

namespace {

constexpr QRgb kSheetColour = 0xFFE4E4E4;  // a light neutral grey, #RRGGBB
constexpr QRgb kLabelColour = 0xFF202020;

struct Look {
  const char* name;
  bool hover, focus, isDefault, down, disabled;
};
// The flags follow the order of Look's fields, and an entry's index is its column. Leaving out an
// entry still compiles and gives the last column a null name.
constexpr std::array<Look, kGalleryColumns> kLooks = {{
    {"up", false, false, false, false, false},
    {"hover", true, false, false, false, false},
    {"focused", false, true, false, false, false},
    {"default", false, false, true, false, false},
    {"down", false, false, false, true, false},
    {"disabled", false, false, false, false, true},
}};

}  // namespace

QImage RenderGallery(const PreviewOptions& options) {
  const QSize cell = options.size;
  // At the buttons' own density, so each shot lands pixel for pixel and the labels are as fine.
  const int n = platform::SurfaceScale(options.scale);
  // An 81x41 cell gives 150 + 6 * 89 = 684 by 24 + 15 * 49 = 759 logical pixels; with n at 2 the
  // image holds 1368x1518.
  QImage sheet(GallerySize(cell) * n, QImage::Format_ARGB32);
  // Set before the painter opens, so all the drawing below is laid out in logical pixels.
  sheet.setDevicePixelRatio(n);
  sheet.fill(kSheetColour);
  QPainter painter(&sheet);
  // One plain face for every label, whatever font the buttons are given.
  QFont labelFont(QStringLiteral("Sans Serif"));
  labelFont.setStyleHint(QFont::SansSerif);
  labelFont.setPixelSize(12);
  painter.setFont(labelFont);
  painter.setPen(QColor::fromRgb(kLabelColour));

  for (int column = 0; column < kGalleryColumns; ++column) {
    painter.drawText(
        QRect(GalleryCellOrigin(0, column, cell).x(), 0, cell.width(), kGalleryHeaderHeight),
        Qt::AlignCenter, QString::fromLatin1(kLooks[column].name));
  }
  for (int row = 0; row < kGalleryRows; ++row) {
    const bool pictureRow = row == kGalleryRows - 1;
    const std::int32_t type = pictureRow ? kGalleryPictureStyle : controls::StyleFramedBevel + row;
    const std::string_view name = controls::ButtonStyleName(type);
    const QString label = QStringLiteral("%1 %2%3").arg(type).arg(
        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
        pictureRow ? QStringLiteral(" + picture") : QString());
    // The label runs from x = 8 to 142, which leaves a gap before the first cell at 150.
    painter.drawText(QRect(kGalleryGap, GalleryCellOrigin(row, 0, cell).y(),
                           kGalleryLabelWidth - 2 * kGalleryGap, cell.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, label);
    for (int column = 0; column < kGalleryColumns; ++column) {
      const Look& look = kLooks[column];
      PreviewOptions cellOptions = options;
      cellOptions.type = type;
      if (pictureRow) {
        // A short caption leaves the picture room beside it on the default size.
        if (!cellOptions.picture) cellOptions.picture = SamplePicture();
        if (!cellOptions.caption) cellOptions.caption = QStringLiteral("&Split");
      }
      // Looks are only ever added: with --hover, the "up" column is drawn hovered too.
      cellOptions.hover = options.hover || look.hover;
      cellOptions.focus = options.focus || look.focus;
      cellOptions.isDefault = options.isDefault || look.isDefault;
      cellOptions.down = options.down || look.down;
      cellOptions.disabled = options.disabled || look.disabled;
      // The stage and its window last until the end of this statement; Shot returns an image of
      // its own. Outside the button's shape that image is transparent, so the sheet's colour shows
      // through.
      painter.drawImage(GalleryCellOrigin(row, column, cell), PreviewStage(cellOptions).Shot());
    }
  }
  return sheet;
}

}  // namespace button_preview
