#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace kelvaro {

// The interfaces of the painted views: the fretboard with its positions,
// the picture buttons (the notes circle's among them), the staff, the
// prompt and the verdict banner. Qt asks the factory only once an assistive
// technology asks for the tree, so installing it costs nothing at start.
void installAccessibleFactory();
// What the factory makes for an object of class className; null for any
// other class, which Qt then serves itself.
QAccessibleInterface* createAccessible(const QString& className, QObject* object);

} // namespace kelvaro
