#include "desktop/form_builder.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <variant>
#include <vector>

#include "desktop/classic_frame.h"
#include "desktop/form_texts.h"
#include "desktop/list_box.h"
#include "desktop/no_maximize.h"
#include "desktop/picture_label.h"
#include "desktop/qt_colour.h"
#include "desktop/task_bar.h"
#include "desktop/units.h"
#include "desktop/window_place.h"

namespace platform {

namespace {

QString Where(const FormDesign& design, const QString& name) {
  return design.file + QStringLiteral(", control '") + name + QStringLiteral("'");
}

QColor ColourOf(const QJsonValue& value, const QString& where) {
  return ToQColor(OleTranslateColor(ColourSetting(value, where)).value_or(0));
}

Qt::Alignment AlignmentOf(const QJsonObject& settings, const QString& where) {
  const QString alignment =
      settings.value(QStringLiteral("alignment")).toString(QStringLiteral("left"));
  if (alignment == u"left") return Qt::AlignLeft | Qt::AlignVCenter;
  if (alignment == u"center") return Qt::AlignHCenter | Qt::AlignVCenter;
  if (alignment == u"right") return Qt::AlignRight | Qt::AlignVCenter;
  Malformed(where, QStringLiteral(": 'alignment' must be \"left\", \"center\" or \"right\""));
}

bool FlagOf(const QJsonObject& settings, const char* key, bool defaultValue) {
  return settings.value(QLatin1String(key)).toBool(defaultValue);
}

// A text setting of the window's design, in the user's language.
QString TextSetting(const FormDesign& design, const QJsonObject& settings, const char* key) {
  const QString text = settings.value(QLatin1String(key)).toString();
  return text.isEmpty() ? text : FormText(design.name, text);
}

// The settings every kind takes: tooltip, font and colours.
void ApplyCommonSettings(QWidget& widget, const FormDesign& design, const QJsonObject& settings,
                         const QString& where) {
  if (settings.contains(u"toolTip")) widget.setToolTip(TextSetting(design, settings, "toolTip"));
  if (settings.contains(u"font")) {
    widget.setFont(
        FontSetting(settings.value(u"font"), where + QStringLiteral(": 'font'"))->ToQFont());
  }
  QPalette palette = widget.palette();
  if (settings.contains(u"foreColor")) {
    const QColor colour = ColourOf(settings.value(u"foreColor"), where);
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
      palette.setColor(role, colour);
    }
  }
  if (settings.contains(u"backColor")) {
    const QColor colour = ColourOf(settings.value(u"backColor"), where);
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget.setAutoFillBackground(true);
  }
  widget.setPalette(palette);
}

QWidget* MakeFrame(QWidget* container, const FormDesign& design, const QJsonObject& settings) {
  return new ClassicFrame(TextSetting(design, settings, "caption"), container);
}

QWidget* MakeTextBox(QWidget* container, const QJsonObject& settings, const QString& where) {
  auto* box = new QLineEdit(settings.value(u"text").toString(), container);
  if (settings.contains(u"maxLength")) box->setMaxLength(settings.value(u"maxLength").toInt());
  box->setAlignment(AlignmentOf(settings, where));
  box->setReadOnly(FlagOf(settings, "locked", false));
  return box;
}

QWidget* MakeComboBox(QWidget* container, const QJsonObject& settings) {
  auto* list = new QComboBox(container);
  list->setEditable(false);
  for (const QJsonValue& item : settings.value(u"items").toArray()) list->addItem(item.toString());
  list->setCurrentIndex(-1);
  return list;
}

QWidget* MakeLabel(QWidget* container, const FormDesign& design, const QJsonObject& settings,
                   const QString& where) {
  auto* label = new QLabel(TextSetting(design, settings, "caption"), container);
  // A caption is shown as it is written, never read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(AlignmentOf(settings, where));
  label->setAutoFillBackground(!FlagOf(settings, "transparent", true));
  return label;
}

QWidget* MakeImage(QWidget* container, const QJsonObject& settings) {
  return new PictureLabel(settings.value(u"picture").toString(), container);
}

// A standard control, or null for a kind that has no window.
QWidget* MakeStandardControl(const FormDesign& design, const ControlDesign& control,
                             QWidget* container, const QString& where, bool* known) {
  *known = true;
  const QJsonObject& settings = control.settings;
  if (control.kind == u"Frame") return MakeFrame(container, design, settings);
  if (control.kind == u"TextBox") return MakeTextBox(container, settings, where);
  if (control.kind == u"ComboBox") return MakeComboBox(container, settings);
  if (control.kind == u"ListBox") return new ListBox(container);
  if (control.kind == u"Label") return MakeLabel(container, design, settings, where);
  if (control.kind == u"Image") return MakeImage(container, settings);
  *known = control.kind == u"CommonDialog";
  return nullptr;
}

// A custom control's saved texts, the keys its kind names, in the user's language; its other text
// values are colours and picture paths.
PropertyBag TranslatedBag(const FormDesign& design, const ControlDesign& control,
                          const QStringList& textKeys) {
  PropertyBag bag = BagOf(design, control);
  // The bag finds a key in any case, and a write keeps the key's spelling and place.
  for (const QString& key : textKeys) {
    const auto* text = std::get_if<QString>(bag.Find(key));
    if (text != nullptr && !text->isEmpty()) bag.Set(key, FormText(design.name, *text));
  }
  return bag;
}

QWidget* MakeCustomControl(const FormDesign& design, const ControlDesign& control,
                           QWidget* container, const ControlKinds& kinds, const QString& where) {
  const auto kind = kinds.find(control.kind);
  if (kind == kinds.end()) {
    Malformed(where, QStringLiteral(" is of the unknown kind '") + control.kind + u'\'');
  }
  UserControl* custom = kind->make(container);
  custom->setObjectName(control.name);
  custom->Load(TranslatedBag(design, control, kind->textKeys));
  if (FlagOf(control.settings, "default", false)) custom->SetDefaultButton(true);
  return custom;
}

Qt::WindowFlags FlagsOf(const QJsonObject& settings, const QString& where) {
  const QString border = settings.value(u"borderStyle").toString(QStringLiteral("fixedSingle"));
  Qt::WindowFlags flags;
  if (border == u"none") {
    flags = Qt::Window | Qt::FramelessWindowHint;
  } else if (border == u"fixedSingle" || border == u"fixedDialog") {
    flags = (border == u"fixedDialog" ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
            Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (FlagOf(settings, "minButton", false)) flags |= Qt::WindowMinimizeButtonHint;
    if (FlagOf(settings, "maxButton", false)) flags |= Qt::WindowMaximizeButtonHint;
  } else {
    Malformed(where, QStringLiteral(": 'borderStyle' must be \"fixedSingle\", \"fixedDialog\" "
                                    "or \"none\""));
  }
  // A frameless window kept off the task bar is a dialog all the same, not a tool palette:
  // managers move a dialog on the program's asking (a drag on its drawn title bar), where some
  // (weston's, under Xwayland) pin a tool window to its owner and never move it.
  if (!FlagOf(settings, "showInTaskbar", true) && border == u"none") {
    flags = (flags & ~Qt::WindowType_Mask) | Qt::Dialog;
  }
  return flags;
}

// A picture of the design data, in the format its name gives. Left to find the format itself, Qt
// would first load every image plugin there is to ask whether it reads the format, before it takes
// its own reader of PNG files; asked for the format by name, it loads only a plugin that names it.
QImage DesignPicture(const QString& file) {
  QImageReader reader(file, QFileInfo(file).suffix().toLatin1());
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

// The icons are pixel pictures. On a denser screen Qt would smooth the nearest size up; so each
// also comes enlarged two and three times with each pixel a block, as the windows' own drawing
// is, wherever no picture of that size is listed.
QIcon IconOf(const QString& files) {
  QList<QImage> pictures;
  QList<QSize> sizes;
  for (const QString& file : files.split(u'|', Qt::SkipEmptyParts)) {
    const QImage picture = DesignPicture(file);
    if (picture.isNull()) continue;
    pictures.append(picture);
    sizes.append(picture.size());
  }
  QIcon icon;
  for (const QImage& picture : pictures) {
    icon.addPixmap(QPixmap::fromImage(picture));
    for (int scale = 2; scale <= 3; ++scale) {
      const QSize enlarged = picture.size() * scale;
      if (sizes.contains(enlarged)) continue;
      sizes.append(enlarged);
      icon.addPixmap(QPixmap::fromImage(
          picture.scaled(enlarged, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    }
  }
  return icon;
}

}  // namespace

void ApplyFormSettings(QWidget& window, const FormDesign& design, QWidget* owner) {
  const QJsonObject& settings = design.settings;
  const QString where = design.file + QStringLiteral(", window '") + design.name + u'\'';
  window.setObjectName(design.name);
  if (owner != nullptr) {
    window.setParent(owner, FlagsOf(settings, where));
  } else {
    window.setWindowFlags(FlagsOf(settings, where));
  }
  window.setWindowTitle(TextSetting(design, settings, "caption"));
  window.setFixedSize(TwipsToPixels(settings.value(u"clientWidth").toInt()),
                      TwipsToPixels(settings.value(u"clientHeight").toInt()));
  if (settings.contains(u"icon")) window.setWindowIcon(IconOf(settings.value(u"icon").toString()));
  ApplyCommonSettings(window, design, settings, where);
  if (!FlagOf(settings, "showInTaskbar", true)) KeepOffTaskBar(window);
  KeepRealPlace(window);
  // Every window is of one size; only a design with a maximize button may be made larger.
  if (!FlagOf(settings, "maxButton", false)) KeepFromMaximizing(window);
}

void FormControls::MissingControl(const QString& name) const {
  throw ClassicError(errors::kInvalidFileFormat,
                     "the design data lacks the control '" + name.toStdString() + "'");
}

FormControls BuildForm(QWidget& window, const FormDesign& design, const ControlKinds& kinds,
                       QWidget* owner) {
  ApplyFormSettings(window, design, owner);
  FormControls controls;
  std::vector<std::pair<int, QWidget*>> tabOrder;
  for (const ControlDesign& control : design.controls) {
    const QString where = Where(design, control.name);
    QWidget* container = control.container.compare(design.name, Qt::CaseInsensitive) == 0
                             ? &window
                             : controls.Find(control.container);
    if (container == nullptr) Malformed(where, QStringLiteral(" lies in a control with no window"));
    bool standard = false;
    QWidget* widget = MakeStandardControl(design, control, container, where, &standard);
    if (!standard) widget = MakeCustomControl(design, control, container, kinds, where);
    if (widget == nullptr) continue;
    widget->setObjectName(control.name);
    ApplyCommonSettings(*widget, design, control.settings, where);
    widget->setGeometry(TwipsToPixels(control.left), TwipsToPixels(control.top),
                        TwipsToPixels(control.width), TwipsToPixels(control.height));
    controls.Add(control.name, widget);
    if (control.tabIndex && (widget->focusPolicy() & Qt::TabFocus)) {
      tabOrder.emplace_back(*control.tabIndex, widget);
    }
  }
  std::stable_sort(tabOrder.begin(), tabOrder.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < tabOrder.size(); ++i) {
    QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
  }
  // The window opens with the focus on the first control that takes it.
  if (!tabOrder.empty()) tabOrder.front().second->setFocus();
  return controls;
}

namespace {

// The window's frame as the window system last told of it. The widget keeps a copy of the
// frame's size of its own, which it may have taken before the manager framed the window and
// then kept; the window system's window always asks again once the manager has changed it.
QRect FrameOf(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle != nullptr ? handle->frameGeometry() : window.frameGeometry();
}

// Where the window's frame stands when it is centred on its owner, or on the screen.
QRect CentredFrame(const QWidget& window, const QWidget* owner) {
  const QRect area = owner != nullptr && owner->isVisible() ? FrameOf(*owner)
                                                            : window.screen()->availableGeometry();
  QRect frame = FrameOf(window);
  frame.moveCenter(area.center());
  return frame;
}

void MoveFrameTo(QWidget& window, QPoint corner) {
  if (QWindow* handle = window.windowHandle()) {
    handle->setFramePosition(corner);
  } else {
    window.move(corner);
  }
}

// A window manager frames a new window only after it is mapped, so a window centred at once is
// centred without its frame; and the first move Qt reports once the frame is known may still
// give the old place. So the window is centred again at every move in which its frame stands
// elsewhere, for the moment the manager takes to place it; then a person may move it freely.
// A manager that frames the window where it stands reports no move, and Qt may have been asked
// of the frame before the manager put it there; so until the frame is known it is also looked
// for a few times a second.
class CentreWhenFramed : public QObject {
 public:
  static constexpr const char* kName = "centreWhenFramed";

  CentreWhenFramed(QWidget& window, const QWidget* owner)
      : QObject(&window), window_(window), owner_(owner) {
    setObjectName(kName);
    window.installEventFilter(this);
    // A window without the manager's frame is centred as it stands.
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint)) return;
    lookForFrame_.setInterval(kLookForFrameEvery);
    connect(&lookForFrame_, &QTimer::timeout, this, [this] {
      if (++looks_ > kMostLooks) lookForFrame_.stop();
      if (window_.isVisible()) CentreOnceFramed();
    });
    lookForFrame_.start();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // A manager that keeps the window where it asked to be moves nothing; the window learns of
    // its frame at the latest when the manager activates it.
    if (watched == &window_ &&
        (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate)) {
      CentreOnceFramed();
    }
    return false;
  }

 private:
  void CentreOnceFramed() {
    const QWindow* handle = window_.windowHandle();
    if (handle == nullptr) return;
    const QRect frame = handle->frameGeometry();
    if (frame == handle->geometry()) return;  // not framed yet
    lookForFrame_.stop();
    if (!settling_) {
      settling_ = true;
      QTimer::singleShot(kSettleTime, this, &QObject::deleteLater);
    }
    const QPoint centred = CentredFrame(window_, owner_).topLeft();
    if (frame.topLeft() != centred && placed_++ < kMostPlacings) MoveFrameTo(window_, centred);
  }

  static constexpr std::chrono::milliseconds kSettleTime{1000};
  static constexpr int kMostPlacings = 4;  // never fight a manager that places windows its way
  // Where no manager frames windows, the looking ends after ten seconds.
  static constexpr std::chrono::milliseconds kLookForFrameEvery{50};
  static constexpr int kMostLooks = 200;
  QWidget& window_;
  QPointer<const QWidget> owner_;
  QTimer lookForFrame_;
  int looks_ = 0;
  bool settling_ = false;
  int placed_ = 0;
};

}  // namespace

void CentreWindow(QWidget& window, const QWidget* owner) {
  // Where the compositor places the windows, it puts a window over the one it belongs to.
  if (!ProgramPlacesWindows()) return;
  MoveFrameTo(window, CentredFrame(window, owner).topLeft());
  if (window.findChild<QObject*>(QLatin1String(CentreWhenFramed::kName),
                                 Qt::FindDirectChildrenOnly) == nullptr) {
    new CentreWhenFramed(window, owner);
  }
}

}  // namespace platform
