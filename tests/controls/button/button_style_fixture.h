#pragma once

#include <QLineEdit>
#include <QStringList>
#include <map>

#include "controls/button/paint_flags.h"
#include "desktop/property_bag.h"
#include "tests/controls/button/button_fixture.h"
#include "tests/controls/button/look_on_surface.h"
#include "tests/support/pixel_map.h"

namespace controls::testing {

// A window of styled buttons whose focus rests on a text box, so that no button looks like the
// default one unless a test marks it with SetDefaultButton.
class ButtonStyleTest : public ButtonWindowTest {
 protected:
  void SetUp() override {
    ButtonWindowTest::SetUp();
    focusSink_ = new QLineEdit(window_.get());
    focusSink_->setGeometry(200, 150, 60, 20);
  }

  // A shown button of the style and size, in the fixed scheme unless told otherwise, with no
  // caption unless given one, so that glyphs do not blur the picture.
  PaintableButton& StyleButton(std::int32_t style, QSize size, const QString& caption = {},
                               std::int32_t scheme = SchemeFixed) {
    platform::PropertyBag bag;
    bag.WriteInt32(u"btype", style);
    bag.WriteInt32(u"coltype", scheme);
    bag.WriteString(u"tx", caption);
    PaintableButton& button = AddButton<PaintableButton>(bag, QRect(QPoint(10, 10), size));
    if (!window_->isVisible()) ShowWindow();
    button.show();
    focusSink_->setFocus();
    QApplication::processEvents();
    return button;
  }

  // The look input would bring about, as a pixel map: "f" face, "l" light, "h" highlight, "s"
  // shadow, "d" dark shadow, "x" a focus dot, "?" anything else.
  static QStringList Look(StyledButton& button, bool over, bool focus, std::uint8_t state,
                          std::map<std::uint32_t, char> legend = {}) {
    button.ShowLook(over, focus, state);
    return MapOf(button, std::move(legend));
  }
  static QStringList MapOf(const StyledButton& button, std::map<std::uint32_t, char> legend = {}) {
    return LookMap(button.Surface(), std::move(legend));
  }
  static Rgb At(const StyledButton& button, int x, int y) {
    return test_support::RgbAt(button.Surface(), x, y);
  }

  QLineEdit* focusSink_ = nullptr;
};

}  // namespace controls::testing
