// Keeps the frame in place: the right-hand pieces follow the right edge, the bottom ones the
// bottom edge, the stretched ones span the panel and the caption is centred on the title bar.
#include "controls/panel/framed_panel.h"
#include "desktop/units.h"
#include "system/error.h"

namespace controls {

namespace {

// One assignment of the layout. A panel too small for its frame asks some piece for a negative
// size; that piece keeps its last one, and the rest of the layout still runs.
void Assign(Piece& piece, void (Piece::*setter)(float), float twips) {
  try {
    (piece.*setter)(twips);
  } catch (const platform::Error&) {
  }
}

}  // namespace

void FramedPanel::UserControl_Resize() {
  const auto W = static_cast<float>(platform::PixelsToTwips(width()));
  const auto H = static_cast<float>(platform::PixelsToTwips(height()));

  // Bottom-right corner.
  Assign(*bottomRight_, &Piece::SetTop, H - bottomRight_->Height());
  Assign(*bottomRight_, &Piece::SetLeft, W - bottomRight_->Width());
  // Bottom border.
  Assign(*bottomBorder_, &Piece::SetTop, H - bottomBorder_->Height());
  Assign(*bottomBorder_, &Piece::SetWidth, W);
  Assign(*bottomBorder_, &Piece::SetLeft, 0);
  // Bottom-left corner.
  Assign(*bottomLeft_, &Piece::SetLeft, 0);
  Assign(*bottomLeft_, &Piece::SetTop, H - bottomLeft_->Height());
  // Left border.
  Assign(*leftBorder_, &Piece::SetLeft, 0);
  Assign(*leftBorder_, &Piece::SetTop, 0);
  Assign(*leftBorder_, &Piece::SetHeight, H);
  // Right border.
  Assign(*rightBorder_, &Piece::SetLeft, W - rightBorder_->Width());
  Assign(*rightBorder_, &Piece::SetTop, 0);
  Assign(*rightBorder_, &Piece::SetHeight, H);
  // Title bar fill.
  Assign(*titleFill_, &Piece::SetTop, 0);
  Assign(*titleFill_, &Piece::SetLeft, 0);
  Assign(*titleFill_, &Piece::SetWidth, W);
  // Top-left cap.
  Assign(*topLeftCap_, &Piece::SetTop, 0);
  Assign(*topLeftCap_, &Piece::SetLeft, 0);
  // Close box, and the grip tile just left of it.
  Assign(*closeBox_, &Piece::SetTop, 0);
  Assign(*closeBox_, &Piece::SetLeft, W - closeBox_->Width());
  Assign(*grip_, &Piece::SetTop, 0);
  Assign(*grip_, &Piece::SetLeft, closeBox_->Left() - grip_->Width());
  // The caption's place, measured before the client area moves.
  const float x = W / 2 - caption_->Width() / 2;
  // Client area, between the title bar, the side borders and the bottom border.
  Assign(*client_, &Piece::SetTop, titleFill_->Top() + titleFill_->Height());
  Assign(*client_, &Piece::SetHeight, H - titleFill_->Height() - bottomBorder_->Height());
  Assign(*client_, &Piece::SetLeft, leftBorder_->Left() + leftBorder_->Width());
  Assign(*client_, &Piece::SetWidth, W - leftBorder_->Width() - rightBorder_->Width());
  // Caption.
  Assign(*caption_, &Piece::SetLeft, x);
  Assign(*caption_, &Piece::SetTop, 0);
}

}  // namespace controls
