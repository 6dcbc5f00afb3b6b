/*
 * Plays drills through the main window with simulated keys and clicks, and reads the questions
 * back from what the window shows. SetUp builds the window, the preferences dialog and a script
 * for each of two dialogs; choose then fills in the preferences, clickStart presses the start
 * button, and fire replaces waiting for a timer. During a drill shownQuestion yields a spelling or
 * a position, and answer turns that into a right or wrong click on the fretboard, the circle or
 * the staff. The window's spelling table links positions with note names.
 */
#include "WholeDrillFixture.h"

#include "NoteSpelling.h"
#include "SpellingTable.h"

#include <cctype>

namespace kelvaro::test {

namespace {

// Picks a list item with the arrow keys, as a user does; every step is an
// activation the dialog reacts to.
void pick(QComboBox* list, int index) {
    // Twenty steps at most, so a list that does not react ends in the failed check below instead
    // of an endless loop. Going from 1 to 3 takes two Down keys.
    for (int steps = 0; list->currentIndex() != index && steps < 20; ++steps)
        QTest::keyClick(list, list->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(list->currentIndex(), index) << list->objectName().toStdString();
}

void type(SpinEdit* edit, int value) {
    // With the old text selected the digits replace it; otherwise 12 typed into a field holding 5
    // would be added to the 5.
    edit->selectAll();
    QTest::keyClicks(edit, QString::number(value));
    ASSERT_EQ(edit->value(), value) << edit->objectName().toStdString();
}

void setBox(QCheckBox* box, bool checked) {
    if (box->isChecked() != checked)
        QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_EQ(box->isChecked(), checked) << box->objectName().toStdString();
}

void fillDialog(PreferencesDialog& dialog, const DrillChoices& c) {
    pick(dialog.drillModeList(), c.mode);
    pick(dialog.drillTypeList(), c.type);
    if (c.range >= 0)
        pick(dialog.rangeList(), c.range);
    if (c.range == WholeDrillFixture::CustomRange) {
        type(dialog.highFretEdit(), c.highFret); // high first: the high-fret rule
        type(dialog.lowFretEdit(), c.lowFret);
    }
    for (int s = 1; s <= 6; ++s) {
        // No strings given means all six; "136" ticks 1, 3 and 6 and clears 2, 4 and 5.
        const bool wanted = c.strings.empty() || c.strings.find(char('0' + s)) != std::string::npos;
        setBox(dialog.stringItem(s), wanted);
    }
    setBox(dialog.optionBox(SettingsRecord::ForceStringOption), c.forceString);
    setBox(dialog.optionBox(SettingsRecord::ShowInfoOption), c.showInfo);
    // The shake spins for a fifth of a second of real time.
    setBox(dialog.optionBox(SettingsRecord::ShakeOption), false);
    ASSERT_TRUE(dialog.okButton()->isEnabled()) << dialog.okNote()->text().toStdString();
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
}

// Semitones above C of the open strings, string 1 (high E) to 6 (low E).
constexpr int OpenStringPitch[7] = {0, 4, 11, 7, 2, 9, 4};
} // namespace

void WholeDrillFixture::SetUp() {
    window = std::make_unique<MainWindow>();
    dialog = new PreferencesDialog(*window, SettingsStore(folder.path()), window.get());
    window->attachPreferences(dialog);
    window->setRandomSource(&random);
    window->move(100, 80);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    preferencesScript = std::make_unique<ModalScript>(*dialog, "the preferences dialog");
    infoScript = std::make_unique<ModalScript>(info(), "the drill info dialog");
}

void WholeDrillFixture::TearDown() {
    // Both checks only record a failure, so the resets below still run. The scripts were made for
    // the dialogs and go before the window.
    EXPECT_TRUE(preferencesScript->finished()) << "the preferences dialog never opened";
    EXPECT_TRUE(infoScript->finished()) << "the drill info dialog never opened";
    preferencesScript.reset();
    infoScript.reset();
    window.reset();
}

// The step is queued before the click, because it has to run while the click is still being
// handled: filled is checked as soon as mouseClick returns, and the step's references to local
// variables are good only until choose ends. The limits are then read back from the window to show
// that the choices arrived.
void WholeDrillFixture::choose(const DrillChoices& choices) {
    bool filled = false;
    preferencesScript->then([&] {
        fillDialog(*dialog, choices);
        filled = true;
    });
    QTest::mouseClick(window->titleBar()->preferencesButton(), Qt::LeftButton);
    ASSERT_TRUE(filled);
    ASSERT_FALSE(dialog->isVisible());
    if (!choices.strings.empty()) {
        ASSERT_EQ(window->limits().StringSet, choices.strings);
    }
    ASSERT_EQ(window->limits().ForceString, choices.forceString);
    if (choices.range == CustomRange) {
        ASSERT_EQ(window->limits().LowFret, choices.lowFret);
        ASSERT_EQ(window->limits().HighFret, choices.highFret);
    }
}

void WholeDrillFixture::clickStart() {
    PictureButton* start = window->findChild<PictureButton*>(QStringLiteral("Image324"));
    ASSERT_NE(start, nullptr);
    QTest::mouseClick(start, Qt::LeftButton, {}, {40, 17});
}

// Sends the timer its own event, so its timeout is handled before fire returns and no real time
// has to pass. An inactive timer has no valid id to match, hence the check first. A single-shot
// timer stops as usual, a repeating one stays active.
void WholeDrillFixture::fire(QTimer& timer) {
    ASSERT_TRUE(timer.isActive()) << timer.objectName().toStdString();
    QTimerEvent tick(timer.timerId());
    QCoreApplication::sendEvent(&timer, &tick);
}

// The natural of the head's height, with the signs shown beside it.
std::string WholeDrillFixture::staffSpelling() const {
    const StaffView& staff = *window->staff();
    if (staff.noteHead()->isHidden())
        return {};
    std::string spelling;
    for (std::string_view natural : NaturalNotes)
        if (staff.StaffTop(natural) == staff.noteHead()->y())
            spelling = {char(std::tolower(natural[0])), natural[1]};
    // The order matters: with the first and second flat both showing, asking flatSign earlier
    // would return "f" instead of "ff".
    if (!staff.doubleSharpSign()->isHidden())
        spelling += "ss";
    else if (!staff.secondFlatSign()->isHidden())
        spelling += "ff";
    else if (!staff.sharpSign()->isHidden())
        spelling += "s";
    else if (!staff.flatSign()->isHidden())
        spelling += "f";
    return spelling;
}

// The position under the marker ball, whose centre lies at a third of its
// picture, found with the fretboard's own hit test.
std::optional<Position> WholeDrillFixture::markedPosition() const {
    const FretboardView& fretboard = *window->fretboard();
    if (!fretboard.markerVisible())
        return std::nullopt;
    const QRectF marker = fretboard.markerLocation();
    // The marker's place is in picture units, so it is scaled before the hit test. A 30 by 30
    // marker at (90, 30) has its ball at (100, 40), which at scale 1.5 becomes (150, 60).
    const QPointF ball = (marker.topLeft() + QPointF(marker.width() / 3, marker.height() / 3)) *
                         fretboard.pictureScale();
    const FretHit hit =
        fretboard.fretGeometry().HitTestFretboard(qRound(ball.x()), qRound(ball.y()));
    if (hit.fret < 0)
        return std::nullopt;
    return Position{hit.stringNo, hit.fret};
}

// Reads the position back from the prompt's English wording: "String: 3   Fret: 12" gives string
// 3, fret 12. A hidden prompt or any other wording gives nothing.
std::optional<Position> WholeDrillFixture::promptPosition() const {
    if (!window->prompt()->isVisible())
        return std::nullopt;
    static const QRegularExpression words(QStringLiteral("^String: (\\d)   Fret: (\\d+)$"));
    const QRegularExpressionMatch m = words.match(window->promptLine2()->text());
    if (!m.hasMatch())
        return std::nullopt;
    return Position{m.captured(1).toInt(), m.captured(2).toInt()};
}

ShownQuestion WholeDrillFixture::shownQuestion(int drillType) const {
    switch (drillType) {
    case ShowNoteType:
    case FlashType:
        return {staffSpelling(), std::nullopt};
    case VisualizeType:
        return {{}, promptPosition()};
    default:
        return {{}, markedPosition()};
    }
}

void WholeDrillFixture::clickPosition(Position p) {
    const FretRect r = window->fretboard()->fretGeometry().rect(p.stringNo, p.fret);
    QTest::mouseClick(window->fretboard(), Qt::LeftButton, {},
                      {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

void WholeDrillFixture::clickCircle(int tag) {
    auto* button = window->findChild<PictureButton*>(QStringLiteral("suiImageButton%1").arg(tag));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Rows of a natural start at its head top; a flat is written left of the
// head's columns, a sharp right of them.
QPoint WholeDrillFixture::staffPoint(const std::string& written) const {
    const StaffView& staff = *window->staff();
    const int top = staff.StaffTop(written.substr(0, 2));
    const DibImage& head = *staff.noteHead();
    int x = head.x() + head.width() / 2;
    // With a head 12 wide at x 50, a natural is written at 56, a flat at 40 and a sharp at 72.
    if (written.size() > 2)
        x = written[2] == 'f' ? head.x() - 10 : head.x() + head.width() + 10;
    return {x, top + 2};
}

void WholeDrillFixture::hoverStaff(QPoint pos) {
    QTest::mouseMove(window->staff()->staffPicture(), pos);
}

void WholeDrillFixture::clickStaff(QPoint pos) {
    QTest::mouseClick(window->staff()->staffPicture(), Qt::LeftButton, {}, pos);
}

// The pointer comes in from the top edge, off the notes: a pointer that has
// not moved reports no move.
void WholeDrillFixture::writeAndClick(const std::string& written) {
    const QPoint at = staffPoint(written);
    hoverStaff({at.x(), 1});
    hoverStaff(at);
    // The drill must have taken up the hovered note before the click. It keeps "F1s" where
    // staffSpelling returns "f1s", so only the first letter is lowered.
    ASSERT_EQ(window->drill().WrittenNote, written);
    ASSERT_EQ(staffSpelling(), std::string{char(std::tolower(written[0]))} + written.substr(1));
    clickStaff(at);
}

void WholeDrillFixture::answer(int drillType, const ShownQuestion& q, bool right) {
    switch (drillType) {
    case ShowNoteType:
    case FlashType: {
        // A wrong click goes one fret down, say 5 to 4, and from the open string up to fret 1.
        const Position p = positionHolding(q.spelling);
        // A neighbouring fret holds another pitch.
        clickPosition(right ? p : Position{p.stringNo, p.fret == 0 ? 1 : p.fret - 1});
        return;
    }
    case NameNoteType:
    case VisualizeType: {
        const int tag = circleTagOf(*q.position);
        clickCircle(right ? tag : tag % 12 + 1);
        return;
    }
    default: {
        SpellingList spellings;
        SplitSpellings(window->spellingTable().cell(q.position->stringNo, q.position->fret),
                       spellings);
        // The first spelling in the cell is the one written. For a wrong answer "F1s" becomes
        // "F1", and "F1" becomes "F1s".
        const std::string written = writtenForm(spellings.front());
        // The same natural with the sharp added or taken away is another pitch.
        const std::string wrong =
            written.size() > 2 ? written.substr(0, 2) : written + std::string("s");
        writeAndClick(right ? written : wrong);
        return;
    }
    }
}

bool WholeDrillFixture::bannerHas(QRgb colour) const {
    const QImage banner = window->statistics()->banner()->bitmap();
    for (int y = 0; y < banner.height(); ++y)
        for (int x = 0; x < banner.width(); ++x)
            if (banner.pixel(x, y) == colour)
                return true;
    return false;
}

bool WholeDrillFixture::startPictureShows(const char* resource) const {
    return window->startButton()->picture().toImage() ==
           QPixmap(QString::fromLatin1(resource)).toImage();
}

int WholeDrillFixture::circleTagOf(Position p) {
    // Tags run from 1 for C to 12 for B. String 6, fret 3 is 4 + 3 = 7, tag 8; string 2, fret 1 is
    // 11 + 1 = 12, which wraps to tag 1.
    return (OpenStringPitch[p.stringNo] + p.fret) % 12 + 1;
}

// The first position of the fretboard holding the spelling, off one string
// when asked.
Position WholeDrillFixture::positionHolding(const std::string& spelling, int avoidString) const {
    const int lastFret = window->fretboard()->fretGeometry().lastFret();
    for (int s = 1; s <= 6; ++s) {
        for (int f = 0; f <= lastFret && s != avoidString; ++f) {
            SpellingList spellings;
            SplitSpellings(window->spellingTable().cell(s, f), spellings);
            if (std::find(spellings.begin(), spellings.end(), spelling) != spellings.end())
                return {s, f};
        }
    }
    // A function that returns a value cannot use ASSERT, so the failure is recorded and a default
    // position returned; the test goes on with it.
    ADD_FAILURE() << "no position holds " << spelling;
    return {};
}

// "f1s" is written as "F1s": the natural's name and a sign beside it.
std::string WholeDrillFixture::writtenForm(const std::string& spelling) {
    std::string written = spelling;
    // Only the letter is raised; staffPoint looks for a lower-case f to tell flats from sharps.
    written[0] = char(std::toupper(written[0]));
    return written;
}

} // namespace kelvaro::test
