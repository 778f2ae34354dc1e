#include "desktop/task_bar.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

bool HasAtom(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
             xcb_atom_t atom) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024),
      nullptr);
  if (reply == nullptr) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
  const int count = reply->format == 32 ? xcb_get_property_value_length(reply) / 4 : 0;
  bool found = false;
  for (int i = 0; i < count && !found; ++i) found = atoms[i] == atom;
  std::free(reply);
  return found;
}

// A manager takes a window's states away when it is withdrawn, so the asking comes with every
// show. The show event comes once the window system's window exists, before it is mapped.
//
// The window is not made to exist through winId(): that marks it native, and Qt then makes
// every control of its owner a native window of its own, each taking the pointer's enters and
// moves from the owner.
class TaskBarAbsence : public QObject {
 public:
  static constexpr const char* kName = "platform::TaskBarAbsence";

  explicit TaskBarAbsence(QWidget& window) : QObject(&window), window_(window) {
    setObjectName(QLatin1String(kName));
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show) Ask();
    return false;
  }

 private:
  void Ask() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QWindow* handle = window_.windowHandle();
    if (x11 == nullptr || x11->connection() == nullptr || handle == nullptr) return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskBar = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskBar == XCB_ATOM_NONE) return;
    const auto id = static_cast<xcb_window_t>(handle->winId());
    if (HasAtom(connection, id, state, skipTaskBar)) return;
    // Qt keeps the states it finds on a window that it maps, and adds its own (modal) to them.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1,
                        &skipTaskBar);
    xcb_flush(connection);
  }

  QWidget& window_;
};

}  // namespace

void KeepOffTaskBar(QWidget& window) {
  // Only the X11 platform has the window manager to ask; others may still answer the question
  // for an X11 interface, without a connection.
  if (QGuiApplication::platformName() == QLatin1String("xcb")) new TaskBarAbsence(window);
}

void ShowOnTaskBar(QWidget& window) {
  delete window.findChild<QObject*>(QLatin1String(TaskBarAbsence::kName),
                                    Qt::FindDirectChildrenOnly);
}

}  // namespace platform
