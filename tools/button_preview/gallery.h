#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

#include "tools/button_preview/preview_options.h"

namespace button_preview {

// The sheet of every look: a header row naming the looks above the columns, a label column
// naming the styles beside the rows, and the cells apart by a gap on a neutral background.
// Styles 1 to 14, then the classic style with a picture: the one given, or a sample of ours.
inline constexpr int kGalleryRows = 15;
inline constexpr int kGalleryPictureStyle = 2;
inline constexpr int kGalleryColumns = 6;
inline constexpr int kGalleryLabelWidth = 150;
inline constexpr int kGalleryHeaderHeight = 24;
inline constexpr int kGalleryGap = 8;

// Where the cell of a style (row) in a look (column) has its top left corner.
constexpr QPoint GalleryCellOrigin(int row, int column, QSize cell) {
  return {kGalleryLabelWidth + column * (cell.width() + kGalleryGap),
          kGalleryHeaderHeight + row * (cell.height() + kGalleryGap)};
}

// The sheet's size for cells of the button's size: each cell is followed by a gap.
constexpr QSize GallerySize(QSize cell) {
  const QPoint end = GalleryCellOrigin(kGalleryRows, kGalleryColumns, cell);
  return {end.x(), end.y()};
}

// Every style in its up, hover, focused, default, down and disabled looks. The options apply to
// every cell, their style aside; a look they ask for is added to each column's own.
QImage RenderGallery(const PreviewOptions& options);

}  // namespace button_preview
