// The main window says when answers are not being saved and why, readably
// and once, and asks before closing would lose the answers still waiting.
#include "app/HistoryNotice.h"
#include "../settings/AsUnprivilegedUser.h"
#include "SpellingText.h"
#include "WindowFixture.h"
#include "app/ClientSurface.h"
#include "app/HistoryRecorder.h"
#include "app/ProgressController.h"
#include "views/PictureButton.h"
#include "views/ProgressWindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>

#include <sqlite3.h>

#include <cmath>
#include <filesystem>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

double luminance(QColor c) {
    const auto linear = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

// The contrast of the text as drawn in its window: its strongest pixel
// against the background at the label's corner.
double drawnContrast(QWidget& label) {
    QWidget* window = label.window();
    const QImage image =
        window->grab(QRect(label.mapTo(window, QPoint(0, 0)), label.size())).toImage();
    const double background = luminance(image.pixelColor(0, 0));
    double best = 1.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double l = luminance(image.pixelColor(x, y));
            best =
                std::max(best, (std::max(l, background) + 0.05) / (std::min(l, background) + 0.05));
        }
    return best;
}

class HistoryNoticeTest : public WindowFixture {
protected:
    void SetUp() override {
        path = QDir(folder.path()).filePath(QStringLiteral("data/Kelvaro/history.sqlite"));
        nativePath = QFile::encodeName(path).toStdString();
    }
    // A history of one answer, written by an earlier run.
    void writeEarlierHistory() {
        HistoryRecorder earlier(nativePath);
        earlier.drillBegun(DrillType::ShowNote, 3, false);
        earlier.judged(verdict(1));
    }
    void openWindowOnHistory() {
        openWindowWithoutBriefing();
        window->history().setPath(nativePath);
        window->history().setRetryDelays(20, 40);
    }
    static Verdict verdict(int fret) {
        return {DrillType::ShowNote,
                3,
                {spelled("a1"), {6, fret}},
                Answer::at({6, fret}),
                true,
                900,
                false};
    }
    void answerADrill(int answers) {
        window->history().drillBegun(DrillType::ShowNote, 3, false);
        for (int fret = 2; fret < 2 + answers; ++fret)
            window->history().judged(verdict(fret));
    }
    QLabel* notice() const { return window->findChild<QLabel*>(QStringLiteral("historyNotice")); }
    QMessageBox* unsavedBox() const {
        for (QMessageBox* box :
             window->findChildren<QMessageBox*>(QStringLiteral("unsavedAnswers")))
            if (box->isVisible())
                return box;
        return nullptr;
    }
    QAbstractButton* button(QMessageBox* box, const QString& text) const {
        for (QAbstractButton* b : box->buttons())
            if (b->text() == text)
                return b;
        return nullptr;
    }

    QString path;
    std::string nativePath;
};

TEST_F(HistoryNoticeTest, AReadOnlyHistoryIsSaidOnceReadablyInTheMainWindow) {
    KELVARO_RUN_UNPRIVILEGED();
    writeEarlierHistory();
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    openWindowOnHistory();
    EXPECT_EQ(notice(), nullptr); // nothing to say before the history is needed

    answerADrill(1);
    ASSERT_NE(notice(), nullptr);
    answerADrill(17); // 18 answers in all

    const QString expected =
        QStringLiteral("Answers are not being saved: %1 is read-only; they are "
                       "kept until it can be written.")
            .arg(path);
    EXPECT_TRUE(notice()->isVisible());
    EXPECT_EQ(notice()->text(), expected);
    EXPECT_EQ(notice()->accessibleName(), expected);
    // Said in the window, not by a box per answer in the way of the drill.
    EXPECT_TRUE(window->findChildren<QMessageBox*>().isEmpty());
    EXPECT_EQ(window->history().openedStore().pendingAnswers(), 18u);
    EXPECT_GE(drawnContrast(*notice()), 4.5);
    // Above the start button, inside the window.
    EXPECT_LE(notice()->geometry().bottom(), window->startButton()->geometry().top());
    EXPECT_TRUE(window->client()->rect().contains(notice()->geometry()));

    // Writable again: the timer's next try writes them, and the notice goes.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window->history().openedStore().pendingAnswers() == 0; }, 5000));
    EXPECT_FALSE(notice()->isVisible());
    EXPECT_FALSE(window->history().retrying());
    EXPECT_EQ(window->history().store().answers().size(), 19u);
}

// Another program holding the write lock while the program closes: the user
// is asked, may close without them, and the choices are saved regardless.
TEST_F(HistoryNoticeTest, ClosingWithAnswersWaitingAsksFirst) {
    writeEarlierHistory();
    openWindowOnHistory();
    answerADrill(0);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(nativePath.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (int fret = 2; fret < 14; ++fret)
        window->history().judged(verdict(fret));
    EXPECT_EQ(window->history().openedStore().pendingAnswers(), 12u);
    // A lock is not worth a word at once: it may be over in a moment.
    EXPECT_TRUE(notice() == nullptr || !notice()->isVisible());

    EXPECT_FALSE(window->close());
    QMessageBox* box = unsavedBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), "12 answers could not be saved to the practice history.");
    EXPECT_TRUE(box->informativeText().contains("another program is using"))
        << box->informativeText().toStdString();
    EXPECT_TRUE(window->isVisible());

    button(box, QStringLiteral("Keep Kelvaro Open"))->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->close()); // asked again
    box = unsavedBox();
    ASSERT_NE(box, nullptr);
    button(box, QStringLiteral("Try Again"))->click(); // still locked: asked again
    box = unsavedBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(window->isVisible());

    // The lock goes: trying again writes them all and closes.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    button(box, QStringLiteral("Try Again"))->click();
    EXPECT_FALSE(window->isVisible());
    HistoryStore file;
    ASSERT_EQ(file.open(nativePath, 0), HistoryStore::State::On);
    EXPECT_EQ(file.answers().size(), 13u);
}

TEST_F(HistoryNoticeTest, ClosingWithoutTheWaitingAnswersSavesTheChoicesStill) {
    writeEarlierHistory();
    openWindowOnHistory();
    answerADrill(0);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(nativePath.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    window->history().judged(verdict(3));
    window->switchSkin(); // a choice to save
    const Settings chosen = window->settings();
    EXPECT_FALSE(window->close());
    ASSERT_NE(unsavedBox(), nullptr);
    EXPECT_EQ(unsavedBox()->text(), "One answer could not be saved to the practice history.");
    button(unsavedBox(), QStringLiteral("Close Without Them"))->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(savedSettings(), chosen);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

// A lock that lasts is told after a few seconds; a damaged file moved
// aside is told for the drill that found it, and goes with the next.
TEST_F(HistoryNoticeTest, ALastingLockAndAFileMovedAsideAreTold) {
    std::filesystem::create_directories(std::filesystem::path(nativePath).parent_path());
    QFile junk(path);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(5000, 'x'));
    junk.close();
    openWindowOnHistory();
    answerADrill(1);
    ASSERT_NE(notice(), nullptr);
    EXPECT_TRUE(notice()->isVisible());
    EXPECT_TRUE(notice()->text().startsWith("The history was damaged; it was moved to "
                                            "history.sqlite.corrupt-"))
        << notice()->text().toStdString();
    answerADrill(1);
    EXPECT_FALSE(notice()->isVisible());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(nativePath.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    window->history().setRetryDelays(5000, 5000); // no try before the lock is told
    window->historyNotice().setLockGrace(50);
    window->history().judged(verdict(3));
    EXPECT_FALSE(notice()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return notice()->isVisible(); }, 5000));
    EXPECT_TRUE(notice()->text().contains("another program is using"))
        << notice()->text().toStdString();
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(window->history().flushNow());
    EXPECT_FALSE(notice()->isVisible());
}

// The progress window tells the same, as readably, in its own look.
TEST_F(HistoryNoticeTest, TheProgressWindowSaysItReadablyToo) {
    KELVARO_RUN_UNPRIVILEGED();
    writeEarlierHistory();
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    openWindowOnHistory();
    answerADrill(3);
    window->progress().openWindow();
    ProgressWindow* progress = window->progress().window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(progress));
    EXPECT_EQ(progress->notice()->text(), notice()->text());
    EXPECT_TRUE(progress->notice()->isVisible());
    EXPECT_GE(drawnContrast(*progress->notice()), 4.5);
}

} // namespace
