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

void Linux::UserControl_Resize() {
  const auto W = static_cast<float>(platform::PixelsToTwips(width()));
  const auto H = static_cast<float>(platform::PixelsToTwips(height()));

  // Bottom-right corner.
  Assign(*Image5, &Piece::SetTop, H - Image5->Height());
  Assign(*Image5, &Piece::SetLeft, W - Image5->Width());
  // Bottom border.
  Assign(*Image7, &Piece::SetTop, H - Image7->Height());
  Assign(*Image7, &Piece::SetWidth, W);
  Assign(*Image7, &Piece::SetLeft, 0);
  // Bottom-left corner.
  Assign(*Image4, &Piece::SetLeft, 0);
  Assign(*Image4, &Piece::SetTop, H - Image4->Height());
  // Left border.
  Assign(*Image3, &Piece::SetLeft, 0);
  Assign(*Image3, &Piece::SetTop, 0);
  Assign(*Image3, &Piece::SetHeight, H);
  // Right border.
  Assign(*Image6, &Piece::SetLeft, W - Image6->Width());
  Assign(*Image6, &Piece::SetTop, 0);
  Assign(*Image6, &Piece::SetHeight, H);
  // Title bar fill.
  Assign(*Image1, &Piece::SetTop, 0);
  Assign(*Image1, &Piece::SetLeft, 0);
  Assign(*Image1, &Piece::SetWidth, W);
  // Top-left cap.
  Assign(*Image2, &Piece::SetTop, 0);
  Assign(*Image2, &Piece::SetLeft, 0);
  // Close box, and the grip tile just left of it.
  Assign(*Image9, &Piece::SetTop, 0);
  Assign(*Image9, &Piece::SetLeft, W - Image9->Width());
  Assign(*Image8, &Piece::SetTop, 0);
  Assign(*Image8, &Piece::SetLeft, Image9->Left() - Image8->Width());
  // The caption's place, measured before the client area moves.
  const float x = W / 2 - lblMe->Width() / 2;
  // Client area, between the title bar, the side borders and the bottom border.
  Assign(*Image10, &Piece::SetTop, Image1->Top() + Image1->Height());
  Assign(*Image10, &Piece::SetHeight, H - Image1->Height() - Image7->Height());
  Assign(*Image10, &Piece::SetLeft, Image3->Left() + Image3->Width());
  Assign(*Image10, &Piece::SetWidth, W - Image3->Width() - Image6->Width());
  // Caption.
  Assign(*lblMe, &Piece::SetLeft, x);
  Assign(*lblMe, &Piece::SetTop, 0);
}

}  // namespace controls
