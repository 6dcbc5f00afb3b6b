/*
 * Turns the store's notice into a line of text in the window, and into a question when the window
 * closes with answers unsaved. A change signalled by the recorder, or the end of the lock's grace,
 * runs follow(), which picks the text and hands it to show(), which places and announces it. The
 * label keeps its last text while hidden, and follow() compares against that to tell a new notice
 * from a repeated one. The question at close goes its own way, through allowClose(), and shares
 * only textOf() with the line.
 */
#include "app/HistoryNotice.h"

#include "app/HistoryRecorder.h"
#include "views/AccessibleAnnouncement.h"
#include "views/ProgramLook.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>

#include <algorithm>

namespace kelvaro {

namespace {

// Long enough for a backup or a look in another program to pass unseen.
constexpr int LockGraceMs = 5000;
constexpr int Margin = 8;
constexpr int TextPixels = 12;
constexpr int MaximumWidth = 620;

// These two tell of something already done, so drillBegun() may put them away. The others describe
// a state that lasts, and their line stays until the store's notice changes.
bool fromOpening(HistoryStore::Notice notice) {
    return notice == HistoryStore::Notice::MovedAside || notice == HistoryStore::Notice::Rescued;
}

} // namespace

HistoryNotice::HistoryNotice(QWidget& client, HistoryRecorder& history, QObject* parent)
    : QObject(parent), m_client(client), m_history(history) {
    // A single-shot timer is no longer active when it times out, so the follow() it calls gets
    // past the grace test and tells of the lock.
    m_lockGrace.setSingleShot(true);
    m_lockGrace.setInterval(LockGraceMs);
    connect(&m_lockGrace, &QTimer::timeout, this, &HistoryNotice::follow);
    connect(&m_history, &HistoryRecorder::noticeChanged, this, &HistoryNotice::follow);
}

QString HistoryNotice::textOf(const HistoryStore& store) {
    const QString file = QFile::decodeName(store.noticeFile().c_str());
    switch (store.notice()) {
    case HistoryStore::Notice::None:
        break;
    case HistoryStore::Notice::Off:
        return tr("History is off.");
    case HistoryStore::Notice::Unwritable:
        // One notice, two meanings: while the store is on, the answers wait in it; otherwise no
        // history is kept at all.
        return store.state() == HistoryStore::State::On
                   ? tr("Answers are not being saved: %1 cannot be written; they are kept until "
                        "it can be.")
                         .arg(file)
                   : tr("History is off: %1 cannot be written.").arg(file);
    case HistoryStore::Notice::Newer:
        return tr("History is off: %1 was written by a newer Kelvaro.").arg(file);
    case HistoryStore::Notice::MovedAside:
        return tr("The history was damaged; it was moved to %1 and a new one was started.")
            .arg(file);
    case HistoryStore::Notice::Rescued:
        if (store.keptAnswers() == 0)
            return tr("The history was damaged; it was moved to %1 and a new one was started. "
                      "No answer could be read from it.")
                .arg(file);
        if (store.keptAnswers() == 1)
            return tr("The history was damaged; it was moved to %1 and a new one was started "
                      "with the one answer that could still be read.")
                .arg(file);
        // tr() puts the count in for %n, then arg() puts the file in for %1.
        return tr("The history was damaged; it was moved to %1 and a new one was started with "
                  "the %n answers that could still be read.",
                  nullptr, store.keptAnswers())
            .arg(file);
    case HistoryStore::Notice::Unreadable:
        return tr("History is off: %1 cannot be read.").arg(file);
    case HistoryStore::Notice::Foreign:
        return tr("History is off: %1 is not a Kelvaro history; it was left alone.").arg(file);
    case HistoryStore::Notice::ReadOnly:
        return tr("Answers are not being saved: %1 is read-only; they are kept until it can be "
                  "written.")
            .arg(file);
    case HistoryStore::Notice::Locked:
        return tr("Answers are not being saved: another program is using %1; they are kept "
                  "until it lets go.")
            .arg(file);
    case HistoryStore::Notice::DiskFull:
        return tr("Answers are not being saved: the disk of %1 is full; they are kept until "
                  "there is room.")
            .arg(file);
    }
    return {};
}

// The store is read as it is: the notice never opens the history itself.
void HistoryNotice::follow() {
    const HistoryStore& store = m_history.openedStore();
    const HistoryStore::Notice notice = store.notice();
    if (notice == HistoryStore::Notice::Locked) {
        // Only the first sight of a lock starts the timer. With a grace of 5000 ms, a second call
        // 3000 ms into the same lock leaves it to run out at 5000, not at 8000. Until then the
        // label stays as it was.
        if (!m_lockSeen) {
            m_lockSeen = true;
            m_lockGrace.start();
        }
        if (m_lockGrace.isActive())
            return; // told only if it lasts
    } else {
        // The lock is gone, so the next one gets the full grace again.
        m_lockSeen = false;
        m_lockGrace.stop();
    }
    // Off has words in textOf(), but the window shows no line for it.
    const QString text = notice == HistoryStore::Notice::Off ? QString() : textOf(store);
    // Only a changed text starts the count of drills anew; the same notice signalled again keeps
    // what drillBegun() has noted.
    if (!m_label || text != m_label->text()) {
        m_aboutOpening = fromOpening(notice);
        m_seenInADrill = false;
    }
    // A notice put away by drillBegun() stays away when the store signals the same text again.
    show(!text.isEmpty() && text == m_dismissed ? QString() : text);
}

void HistoryNotice::show(const QString& text) {
    if (text.isEmpty()) {
        if (m_label)
            m_label->hide();
        return;
    }
    if (!m_label) {
        m_label = new QLabel(&m_client);
        m_label->setObjectName(QStringLiteral("historyNotice"));
        m_label->setWordWrap(true);
        m_label->setAutoFillBackground(true);
        // Amber on black: a warning the eye finds, well above the contrast
        // small text needs.
        QPalette palette = m_label->palette();
        palette.setColor(QPalette::Window, Qt::black);
        palette.setColor(QPalette::WindowText, ProgramLook::accentText());
        m_label->setPalette(palette);
    }
    // Worked out before the text is set and the label shown, since both change the answer.
    // isHidden() asks about the label itself: a line already told is not read out again because
    // the window around it was out of sight.
    const bool news = m_label->isHidden() || m_label->text() != text;
    m_label->setText(text);
    m_label->show();
    // A new text needs another width and height, so the last known button place and scale are used
    // again.
    place(m_startButton, m_scale);
    m_label->raise();
    if (news)
        announce(m_label, text);
}

void HistoryNotice::place(const QRect& startButton, double scale) {
    // Kept even without a label, so that the first notice finds its place.
    m_startButton = startButton;
    m_scale = scale;
    if (!m_label)
        return;
    // Grown with the window, as the statistics beside it are.
    QFont font = m_label->font();
    font.setPixelSize(qRound(TextPixels * scale));
    m_label->setFont(font);
    // As wide as the text, up to the room left of the guitar's body.
    const int natural = m_label->fontMetrics().horizontalAdvance(m_label->text()) + 4;
    // In a client 1000 wide at scale 1 the limits are 984 and 620: a text 400 wide gets 404, one
    // 900 wide gets 620 and wraps.
    const int width =
        std::min({m_client.width() - 2 * Margin, qRound(MaximumWidth * scale), natural});
    const int height = m_label->heightForWidth(width);
    // The line grows upwards, its lower edge staying 4 pixels above the button: with the button's
    // top at 500 and a height of 30, it starts at 466 and ends at 496.
    m_label->setGeometry(startButton.left() + Margin / 2, startButton.top() - height - Margin / 2,
                         width, height);
}

void HistoryNotice::drillBegun() {
    if (!m_aboutOpening)
        return;
    // The first drill begun under the notice only marks it as seen; the second puts it away and
    // remembers its text for follow().
    if (m_seenInADrill) {
        m_aboutOpening = false;
        m_dismissed = m_label ? m_label->text() : QString();
        show({});
        return;
    }
    m_seenInADrill = true;
}

bool HistoryNotice::allowClose(const std::function<void()>& close) {
    // The order matters: flushNow() would open a store that is still closed, so that is ruled out
    // first. A flush may also fail with no answer waiting, and then there is nothing to ask about.
    if (m_history.openedStore().state() == HistoryStore::State::Closed || m_history.flushNow() ||
        m_history.openedStore().pendingAnswers() == 0)
        return true;
    // A second attempt to close while the question is open is refused without another box.
    if (!m_asking)
        askBeforeClosing(close);
    return false;
}

// Closing now would lose the answers that wait: the user may try again
// (after freeing room or ending the other program), close without them, or
// keep the program open while the timer goes on trying.
void HistoryNotice::askBeforeClosing(const std::function<void()>& close) {
    const HistoryStore& store = m_history.openedStore();
    const int waiting = static_cast<int>(store.pendingAnswers());
    auto* box =
        new QMessageBox(QMessageBox::Warning, tr("Kelvaro History"),
                        waiting == 1 ? tr("One answer could not be saved to the practice history.")
                                     : tr("%n answers could not be saved to the practice history.",
                                          nullptr, waiting),
                        QMessageBox::NoButton, m_client.window());
    box->setObjectName(QStringLiteral("unsavedAnswers"));
    box->setInformativeText(
        textOf(store) + QStringLiteral("\n\n") +
        tr("They are lost if Kelvaro closes now. Keep it open, and they are saved as soon as "
           "the history can be written."));
    QPushButton* again = box->addButton(tr("Try Again"), QMessageBox::AcceptRole);
    QPushButton* lose = box->addButton(tr("Close Without Them"), QMessageBox::DestructiveRole);
    QPushButton* keep = box->addButton(tr("Keep Kelvaro Open"), QMessageBox::RejectRole);
    // Enter and Escape both keep the program open, so neither loses answers by accident.
    box->setDefaultButton(keep);
    box->setEscapeButton(keep);
    ProgramLook::applyTo(*box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_asking = true;
    // Runs after this method has returned, so close is captured by value. m_asking is cleared
    // first, since close() may lead back to allowClose() and a failed new try asks again, with a
    // fresh count. Keeping the program open needs no branch.
    connect(box, &QMessageBox::finished, this, [this, box, again, lose, close] {
        m_asking = false;
        const QAbstractButton* chosen = box->clickedButton();
        if (chosen == lose) {
            close();
        } else if (chosen == again) {
            if (m_history.flushNow())
                close();
            else
                askBeforeClosing(close);
        }
    });
    box->open();
}

} // namespace kelvaro
