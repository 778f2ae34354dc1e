#pragma once

#include <QString>
#include <utility>

#include "desktop/user_control.h"

namespace app {

// Runs `handler` whenever `control` raises the event of that name ("Click", ...).
template <class Handler>
void OnControlEvent(platform::UserControl& control, const char* name, QObject* receiver,
                    Handler handler) {
  QObject::connect(
      &control, &platform::UserControl::EventRaised, receiver,
      [name, handler = std::move(handler)](platform::ControlEvent& event) {
        if (qstrcmp(event.name, name) == 0) handler();
      },
      Qt::DirectConnection);
}

}  // namespace app
