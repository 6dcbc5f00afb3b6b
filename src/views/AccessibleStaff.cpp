/*
 * Describes the staff in a sentence or more: the clef, the note shown, where its head stands and,
 * on a writable staff, how to write one. description takes the note's name from
 * spokenWrittenOctave and its height from Spelling, and placeOf turns that height into a line,
 * space or ledger line. The texts are looked up on each call, so they follow the staff's present
 * state.
 */
#include "views/AccessibleStaff.h"

#include "model/Spelling.h"
#include "views/AccessibleNoteWords.h"
#include "views/StaffView.h"

#include <QCoreApplication>

#include <iterator>

namespace kelvaro {

namespace {

// Not tr(): the interface's own tr() translates in another context.
QString staffText(const char* text) {
    return QCoreApplication::translate("AccessibleStaff", text);
}

// A source text with its disambiguation, in the order QT_TRANSLATE_NOOP3 expands to. The lookup
// must pass both, or "first" for a line and "first" for a space could not be told apart.
struct Word {
    const char* source;
    const char* comment;
};

// Ordinals of lines and of spaces apart: some languages give the two words
// different genders.
QString lineOrdinal(int n) {
    static constexpr Word Words[] = {QT_TRANSLATE_NOOP3("AccessibleStaff", "first", "line"),
                                     QT_TRANSLATE_NOOP3("AccessibleStaff", "second", "line"),
                                     QT_TRANSLATE_NOOP3("AccessibleStaff", "third", "line"),
                                     QT_TRANSLATE_NOOP3("AccessibleStaff", "fourth", "line"),
                                     QT_TRANSLATE_NOOP3("AccessibleStaff", "fifth", "line"),
                                     QT_TRANSLATE_NOOP3("AccessibleStaff", "sixth", "line"),
                                     QT_TRANSLATE_NOOP3("AccessibleStaff", "seventh", "line"),
                                     QT_TRANSLATE_NOOP3("AccessibleStaff", "eighth", "line")};
    // Past the table the number itself stands in, so a ninth ledger line is read as "9".
    if (n < 1 || n > static_cast<int>(std::size(Words)))
        return QString::number(n);
    const Word& word = Words[static_cast<size_t>(n - 1)];
    return QCoreApplication::translate("AccessibleStaff", word.source, word.comment);
}

QString spaceOrdinal(int n) {
    static constexpr Word Words[] = {QT_TRANSLATE_NOOP3("AccessibleStaff", "first", "space"),
                                     QT_TRANSLATE_NOOP3("AccessibleStaff", "second", "space"),
                                     QT_TRANSLATE_NOOP3("AccessibleStaff", "third", "space"),
                                     QT_TRANSLATE_NOOP3("AccessibleStaff", "fourth", "space")};
    if (n < 1 || n > static_cast<int>(std::size(Words)))
        return QString::number(n);
    const Word& word = Words[static_cast<size_t>(n - 1)];
    return QCoreApplication::translate("AccessibleStaff", word.source, word.comment);
}

// Where the head stands, counted as musicians count: lines and spaces from
// the bottom, ledger lines outwards from the staff.
QString placeOf(int shownStep, int bottomLineStep) {
    // Steps count lines and spaces alike, so even distances from the bottom line are lines and odd
    // ones spaces. Distance 4 is the third line (4 / 2 + 1), distance 3 the second space ((3 + 1)
    // / 2).
    const int d = shownStep - bottomLineStep;
    constexpr int Top = 8; // the top line
    if (d >= 0 && d <= Top) {
        if (d % 2 == 0)
            return staffText("on the %1 line").arg(lineOrdinal(d / 2 + 1));
        return staffText("in the %1 space").arg(spaceOrdinal((d + 1) / 2));
    }
    // The spaces touching the staff have no ledger line yet; the formulas below would count them
    // as number 0.
    if (d == -1)
        return staffText("just below the staff");
    if (d == Top + 1)
        return staffText("just above the staff");
    if (d < 0) {
        // Distance -2 is on the first ledger line; -3 also gives 1 by whole division, and is the
        // space below that line.
        const int n = -d / 2;
        if (d % 2 == 0)
            return staffText("on the %1 ledger line below the staff").arg(lineOrdinal(n));
        return staffText("below the %1 ledger line below the staff").arg(lineOrdinal(n));
    }
    // The same count from the top line: 10 is on the first ledger line, 11 just above it.
    const int n = (d - Top) / 2;
    if (d % 2 == 0)
        return staffText("on the %1 ledger line above the staff").arg(lineOrdinal(n));
    return staffText("above the %1 ledger line above the staff").arg(lineOrdinal(n));
}

QString clefOf(const StaffView& staff) {
    const bool bass = staff.staffGeometry().clef() == Clef::Bass;
    // Only a shift of a full octave, 12 semitones, is mentioned; with any other the clef is named
    // alone.
    if (staff.writtenShift() == 12)
        return bass ? staffText("Bass clef, written an octave above its sound")
                    : staffText("Treble clef, written an octave above its sound");
    return bass ? staffText("Bass clef") : staffText("Treble clef");
}

} // namespace

AccessibleStaff::AccessibleStaff(StaffView* staff)
    : QAccessibleWidget(staff, QAccessible::Graphic) {}

QString AccessibleStaff::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return staffText("Staff");
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
        return description();
    return QAccessibleWidget::text(t);
}

QString AccessibleStaff::description() const {
    const auto* staff = static_cast<const StaffView*>(widget());
    const StaffGeometry& geometry = staff->staffGeometry();
    // A hidden staff may hold a question it must not answer (Name note).
    const std::string note = staff->isHidden() ? std::string() : staff->note();
    const auto spelling = Spelling::parse(note);
    const QString words = spokenWrittenOctave(note);
    QString shown;
    // Both readings must succeed. The empty text of a hidden staff fails in spokenWrittenOctave,
    // so it is told like a staff without a note.
    if (!spelling || words.isEmpty()) {
        shown = staffText("No note is shown.");
    } else {
        const std::string upper = upperCased(note);
        const bool ottava = geometry.underOttava(upper);
        // Under an 8va line the head is drawn an octave, seven steps, lower. A note 17 steps above
        // the bottom line is placed at 10, on the first ledger line above, while the words keep
        // its written octave.
        const int step = spelling->staffStep() - (ottava ? 7 : 0);
        const QString place = placeOf(step, geometry.bottomLineStep());
        shown =
            ottava
                ? staffText("%1. Shows %2 under an 8va line, %3.").arg(clefOf(*staff), words, place)
                : staffText("%1. Shows %2 %3.").arg(clefOf(*staff), words, place);
    }
    // The writing hints follow only where a click can write; the 8va hint also needs a geometry
    // that reaches that far.
    if (!staff->isWritable())
        return shown;
    const QString write = staffText("Click a line or a space to write a note.");
    if (!geometry.hasOttavaReach())
        return shown + QLatin1Char(' ') + write;
    return shown + QLatin1Char(' ') + write + QLatin1Char(' ') +
           staffText("Past the highest plain note, the pointer and the Up key write higher "
                     "notes under an 8va line.");
}

} // namespace kelvaro
