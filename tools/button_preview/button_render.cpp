#include "tools/button_preview/button_render.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTransform>
#include <QWindow>
#include <cmath>
#include <cstring>

#include "desktop/surface_scale.h"

namespace button_preview {

namespace {

using controls::StyledButton;

// Waits until the window is on the screen and what showing it set off has run, so the look is
// painted on a button that has had its Show, as in a real window.
void Settle(QWidget& window) {
  constexpr int kPatienceMs = 5000;
  QElapsedTimer waited;
  waited.start();
  while ((window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) &&
         waited.elapsed() < kPatienceMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

void SetPoints(StyledButton& button, double points) {
  if (points == std::floor(points)) {
    button.SetFontSize(static_cast<std::int16_t>(points));
    return;
  }
  // FontSize holds whole points; a size such as 9.75 goes in through a font object.
  auto font = std::make_shared<platform::Font>(*button.Font());
  font->size = points;
  button.SetFont(font);
}

}  // namespace

QImage ShapedCopy(const QImage& surface, const QRegion& shape) {
  const QImage source = surface.convertToFormat(QImage::Format_RGB32);
  QImage shaped(source.size(), QImage::Format_ARGB32);
  shaped.setDevicePixelRatio(source.devicePixelRatio());
  shaped.fill(Qt::transparent);
  // The shape is in logical pixels; on a high-density surface each of them is a block.
  const int n = platform::SurfaceScale(source.devicePixelRatio());
  const QRegion deviceShape = n == 1 ? shape : QTransform::fromScale(n, n).map(shape);
  const QRegion inside = deviceShape & source.rect();
  // An RGB32 pixel is an ARGB32 pixel with alpha 255, so rows copy across as they are.
  for (const QRect& rect : inside) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      std::memcpy(reinterpret_cast<QRgb*>(shaped.scanLine(y)) + rect.left(),
                  reinterpret_cast<const QRgb*>(source.constScanLine(y)) + rect.left(),
                  sizeof(QRgb) * static_cast<std::size_t>(rect.width()));
    }
  }
  return shaped;
}

PreviewStage::PreviewStage(const PreviewOptions& options)
    : window_(std::make_unique<QWidget>()), button_(new StyledButton(window_.get())) {
  window_->resize(options.size);
  // A new button's caption is its name, as when a designer first places one.
  button_->setObjectName(QStringLiteral("Command1"));
  button_->InitNew();
  button_->setGeometry(QRect(QPoint(0, 0), options.size));
  Apply(options);
  // The host sees the focus on the button only when the look asks for it; otherwise the only
  // button of the window would take the focus on showing and look like the default one.
  if (options.focus) {
    button_->setFocus();
  } else {
    button_->setFocusPolicy(Qt::NoFocus);
  }
  window_->show();
  Settle(*window_);
  button_->ShowLook(options.hover, options.focus,
                    options.down ? controls::StateDown : controls::StateUp);
}

void PreviewStage::Apply(const PreviewOptions& options) {
  StyledButton& button = *button_;
  if (options.type) button.SetButtonType(*options.type);
  if (options.scheme) button.SetColorScheme(*options.scheme);
  if (options.back) button.SetBackColor(*options.back);
  if (options.backOver) button.SetBackOver(*options.backOver);
  if (options.fore) button.SetForeColor(*options.fore);
  if (options.foreOver) button.SetForeOver(*options.foreOver);
  if (options.mask) button.SetMaskColor(*options.mask);
  if (options.caption) button.SetCaption(*options.caption);
  if (options.fontName) button.SetFontName(*options.fontName);
  if (options.fontSize) SetPoints(button, *options.fontSize);
  if (options.bold) button.SetFontBold(true);
  if (options.effect) button.SetSpecialEffect(*options.effect);
  if (options.soft) button.SetSoftBevel(true);
  if (options.position) button.SetPicturePosition(*options.position);
  if (options.picture) button.SetPictureNormal(options.picture);
  if (options.pictureOver) button.SetPictureOver(options.pictureOver);
  if (options.useMask) button.SetUseMaskColor(*options.useMask);
  if (options.grey) button.SetUseGreyscale(true);
  if (options.checkBox) button.SetCheckBoxBehaviour(true);
  if (options.value) button.SetValue(true);
  if (options.noFocusRect) button.SetShowFocusRect(false);
  if (options.disabled) button.SetEnabled(false);
  if (options.isDefault) {
    button.SetActsAsButton(true);
    button.SetDefaultButton(true);
  }
}

QImage PreviewStage::Shot() const {
  return ShapedCopy(button_->Surface(), button_->Fields().layout.ButtonRegion);
}

}  // namespace button_preview
