#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <memory>

#include "controls/button/styled_button.h"
#include "tools/button_preview/preview_options.h"

namespace button_preview {

// The surface's pixels inside the window shape, fully opaque, and fully transparent outside it:
// what a person sees of a shaped button on any background. An empty shape shows nothing, as the
// window shows nothing of a button too small for its shape.
QImage ShapedCopy(const QImage& surface, const QRegion& shape);

// A new button with the options applied, alone in a window of its size on the current platform,
// shown and settled, and then put in the look the options ask for.
class PreviewStage {
 public:
  explicit PreviewStage(const PreviewOptions& options);

  controls::StyledButton& Button() { return *button_; }
  // The button's surface with its shape as alpha, at the button's size.
  QImage Shot() const;

 private:
  void Apply(const PreviewOptions& options);

  std::unique_ptr<QWidget> window_;
  controls::StyledButton* button_;  // owned by the window
};

}  // namespace button_preview
