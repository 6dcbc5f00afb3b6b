#pragma once

#include <QApplication>

namespace kelvaro {

// The application object. Every event passes through notify(), which is
// the one place where an exception escaping a handler is caught and
// dropped: the handler ends there and the program goes on with the next
// event, without a message.
class KelvaroApplication : public QApplication {
    Q_OBJECT
public:
    KelvaroApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    int droppedErrors() const { return m_dropped; }

private:
    int m_dropped = 0;
};

} // namespace kelvaro
