// A window built from any design data paints: shown, every control rendered, every button
// redrawn in each state, then again at half size, at no size and disabled. Nothing a button
// paints shows outside its window shape, and the shape is the one of the button's present size.
#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <vector>

#include "app/control_kinds.h"
#include "controls/button/styled_button.h"
#include "desktop/design_data.h"
#include "desktop/form_builder.h"
#include "fuzz/checks.h"
#include "fuzz/input_guards.h"
#include "system/error.h"

namespace fuzz {

namespace {

// Bounds that keep one input to a few milliseconds of painting; larger ones paint the same code.
constexpr std::size_t kMostControls = 8;
constexpr int kTwipsPerPixel = 15;
constexpr int kWidestControl = 200 * kTwipsPerPixel;
constexpr int kTallestControl = 100 * kTwipsPerPixel;
constexpr int kWidestWindow = 400 * kTwipsPerPixel;
constexpr int kTallestWindow = 300 * kTwipsPerPixel;
constexpr double kLargestFontPoints = 72;

// Whether any font the value holds, at any depth, is larger than painting needs to be.
bool HasHugeFont(const QJsonValue& value) {
  if (value.isArray()) {
    for (const QJsonValue& item : value.toArray()) {
      if (HasHugeFont(item)) return true;
    }
  }
  if (value.isObject()) {
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
      if (it.key().compare(u"size", Qt::CaseInsensitive) == 0 && it.value().isDouble() &&
          std::abs(it.value().toDouble()) > kLargestFontPoints) {
        return true;
      }
      if (HasHugeFont(it.value())) return true;
    }
  }
  return false;
}

// The design cut down to what paints quickly: the first controls only (a container is always
// listed before what it holds), each control and the window no larger than the bounds.
platform::FormDesign CutDown(platform::FormDesign design) {
  if (design.controls.size() > kMostControls) design.controls.resize(kMostControls);
  for (platform::ControlDesign& control : design.controls) {
    control.width = std::min(control.width, kWidestControl);
    control.height = std::min(control.height, kTallestControl);
  }
  const auto cap = [&design](QString key, int most) {
    const QJsonValue value = design.settings.value(key);
    if (value.isDouble() && value.toDouble() > most) design.settings.insert(key, most);
  };
  cap(QStringLiteral("clientWidth"), kWidestWindow);
  cap(QStringLiteral("clientHeight"), kTallestWindow);
  return design;
}

// What the button shows on its own, over a see-through canvas: outside its shape nothing.
void RequirePaintInsideShape(controls::StyledButton& button) {
  const controls::ButtonFields& fields = button.Fields();
  Require(
      fields.layout.ClientWidth == button.width() && fields.layout.ClientHeight == button.height(),
      "a button knows its present size");
  // A shape of no pixels is set as a mask that covers none of the window, since Qt takes an
  // empty mask for none at all.
  const QRegion shape = button.mask() & button.rect();
  Require(shape == (fields.layout.ButtonRegion & button.rect()),
          "a button's window has the shape it built");
  Require(button.rect().contains(fields.layout.ButtonRegion.boundingRect()) ||
              fields.layout.ButtonRegion.isEmpty(),
          "a button's shape lies inside the button");
  // What the container shows where the button stands, with the button and without it: the
  // two differ only inside the button's shape.
  QWidget* container = button.parentWidget();
  if (container == nullptr || button.width() == 0 || button.height() == 0) return;
  // Only what lies inside the container: a grab beyond its edge holds nothing it painted.
  const QRect area = button.geometry() & container->rect();
  if (area.isEmpty()) return;
  const QImage shown = container->grab(area).toImage().convertToFormat(QImage::Format_ARGB32);
  button.hide();
  const QImage under = container->grab(area).toImage().convertToFormat(QImage::Format_ARGB32);
  button.show();
  if (shape.isEmpty()) return;  // a shape of no pixels shows nothing to compare
  // Other controls are left out where they overlap the button: hiding it may move the focus to
  // one of them, which then paints another look, over the button or under the corners its shape
  // leaves out.
  QRegion covered;
  for (QObject* child : container->children()) {
    auto* sibling = qobject_cast<QWidget*>(child);
    if (sibling != nullptr && sibling != &button && sibling->isVisible()) {
      covered += sibling->geometry().translated(-button.pos());
    }
  }
  for (int y = 0; y < shown.height() && y < under.height(); ++y) {
    for (int x = 0; x < shown.width() && x < under.width(); ++x) {
      if (shown.pixel(x, y) != under.pixel(x, y) &&
          !shape.contains(QPoint(x, y) + area.topLeft() - button.pos()) &&
          !covered.contains(QPoint(x, y) + area.topLeft() - button.pos())) {
        std::fprintf(stderr, "Button '%s', look %d, %d x %d: pixel %d,%d shows outside its shape\n",
                     qPrintable(button.objectName()), fields.saved.ButtonType, button.width(),
                     button.height(), x, y);
        Broken("a button shows nothing outside its shape");
      }
    }
  }
}

void PaintEverything(const std::vector<QWidget*>& widgets) {
  QCoreApplication::processEvents();
  for (QWidget* widget : widgets) {
    if (auto* button = qobject_cast<controls::StyledButton*>(widget)) {
      for (const std::uint8_t state : {controls::StateDown, controls::StateUp}) {
        button->Redraw(state, true);
        RequirePaintInsideShape(*button);
      }
    }
    (void)widget->grab();
  }
}

void ResizeAll(QWidget& window, const std::vector<QWidget*>& widgets,
               const std::vector<QSize>& sizes, int divisor) {
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    widgets[i]->resize(divisor == 0 ? QSize(0, 0) : sizes[i] / divisor);
  }
  const QSize windowSize = sizes.back();
  window.resize(divisor == 0 ? QSize(0, 0) : windowSize / divisor);
}

void ShowAndPaint(const platform::FormDesign& design) {
  QWidget window;
  const platform::FormControls controls =
      platform::BuildForm(window, design, app::ProgramControlKinds());
  std::vector<QWidget*> widgets;
  std::vector<QSize> sizes;
  for (const platform::ControlDesign& control : design.controls) {
    if (QWidget* widget = controls.Find(control.name)) {
      widgets.push_back(widget);
      sizes.push_back(widget->size());
    }
  }
  sizes.push_back(window.size());

  window.show();
  PaintEverything(widgets);
  ResizeAll(window, widgets, sizes, 2);
  PaintEverything(widgets);
  ResizeAll(window, widgets, sizes, 0);
  PaintEverything(widgets);
  ResizeAll(window, widgets, sizes, 1);
  for (QWidget* widget : widgets) {
    if (auto* button = qobject_cast<controls::StyledButton*>(widget)) button->SetEnabled(false);
  }
  window.setEnabled(false);
  PaintEverything(widgets);
  window.hide();
}

}  // namespace

void CheckWindowPaint(std::string_view input) {
  const QByteArray json(input.data(), static_cast<qsizetype>(input.size()));
  const QJsonObject object = QJsonDocument::fromJson(json).object();
  if (NamesAFileOutsideTheProgram(object) || HasHugeFont(object)) return;
  SucceedsOrRefuses(
      [&] { ShowAndPaint(CutDown(platform::ParseFormDesign(json, QStringLiteral("fuzz.json")))); },
      "a refusal is one the design data documents",
      "a window paints or fails only with the program's own error");
}

}  // namespace fuzz
