#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>

namespace test_support {

// The control called `name` inside `window`, found by its name as a person finds it by what it
// shows, never through an accessor of the window. One that is missing, or of another kind, throws,
// so the test fails where it looked.
template <typename Control>
Control& NamedControl(const QObject& window, const QString& name) {
  auto* control = window.findChild<Control*>(name);
  if (control == nullptr) throw std::runtime_error("no such control: " + name.toStdString());
  return *control;
}

}  // namespace test_support
