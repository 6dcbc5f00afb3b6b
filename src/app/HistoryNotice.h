#pragma once

#include "history/HistoryStore.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

#include <functional>

class QLabel;
class QWidget;

namespace kelvaro {

class HistoryRecorder;

// The main window's word on the practice history: a line above the start
// button, read out once when it appears, while answers are not being saved
// (and why), and for the drill after a damaged file was moved aside. A
// lock that another program lets go of within a few seconds is not worth
// a word. At close it asks before answers still waiting are lost.
class HistoryNotice : public QObject {
    Q_OBJECT
public:
    HistoryNotice(QWidget& client, HistoryRecorder& history, QObject* parent = nullptr);

    // The store's notice in the user's language; empty when there is none.
    static QString textOf(const HistoryStore& store);

    QLabel* label() const { return m_label; }
    // Places the line above the start button at the window's scale.
    void place(const QRect& startButton, double scale);
    // How long a lock must last to be told.
    void setLockGrace(int ms) { m_lockGrace.setInterval(ms); }
    // A drill begins: a notice of something done at open has been seen.
    void drillBegun();
    // True when the window may close now. Otherwise the user is asked, with
    // a dialog opened with open(), and close() runs if the user lets the
    // answers go (or they could be written after all).
    bool allowClose(const std::function<void()>& close);

private:
    void follow();
    void show(const QString& text);
    void askBeforeClosing(const std::function<void()>& close);

    QWidget& m_client;
    HistoryRecorder& m_history;
    QLabel* m_label = nullptr;
    QTimer m_lockGrace; // a lock is told only when it lasts
    bool m_lockSeen = false;
    bool m_aboutOpening = false; // the notice tells what opening the file found
    bool m_seenInADrill = false;
    QString m_dismissed; // a notice of the opening, seen through a drill
    QRect m_startButton;
    double m_scale = 1.0;
    bool m_asking = false;
};

} // namespace kelvaro
