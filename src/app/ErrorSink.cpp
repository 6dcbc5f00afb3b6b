/*
 * Wraps event delivery so that an exception leaving a handler is counted and the event reported as
 * unhandled.
 */
#include "app/ErrorSink.h"

namespace kelvaro {

KelvaroApplication::KelvaroApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool KelvaroApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ++m_dropped;
        return false;
    }
}

} // namespace kelvaro
