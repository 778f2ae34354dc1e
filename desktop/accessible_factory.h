#pragma once

#include <QAccessibleInterface>
#include <QObject>

namespace platform {

// Makes the accessible interface of the objects of one kind of control, and answers null for
// every other object.
using AccessibleMaker = QAccessibleInterface* (*)(QObject* object);

// Adds `maker` to the one factory through which assistive tools reach the program's own
// controls; Qt hears of that factory once, whichever control is made first. A maker added again
// is kept once.
void AddAccessibleMaker(AccessibleMaker maker);

}  // namespace platform
