#pragma once

#include "model/Instrument.h"
#include "model/NoteNames.h"
#include "model/StaffGeometry.h"
#include "views/PictureStack.h"

#include <QColor>
#include <QTimer>

#include <array>
#include <string>
#include <string_view>

namespace kelvaro {

class RaisedLabel;
class PictureLayer;

// The staff panel: one note with its signs, exactly the ledger lines it
// needs (and the "8va" line over the highest notes), the number of its
// string and its name, on the clef and the range of the instrument. The view never draws
// lines itself: it moves, shows and hides the pictures of its list and
// changes their pixels in place. It shows what it is given; while writable,
// the note under the pointer is written (shown) and a left click reports it.
// Pointer events on the staff are reported for the panel drag, which the
// staff shares with the notes circle and does not own.
class StaffView : public PictureStack {
    Q_OBJECT
public:
    static constexpr int Width = 272;
    static constexpr int Height = 204;
    // The Flash drill's fade: the empty staff gains this much opacity on
    // every tick, from clear to opaque.
    static constexpr int FlashInterval = 50; // milliseconds
    static constexpr int FlashStep = 25;
    // Pictures of the list, by index; the art holds them as staff/N.png.
    enum Picture {
        StaffPicture = 0,
        HeadPicture,
        CoverPicture,
        SharpPicture,
        FlatPicture,
        DoubleSharpPicture,
        FirstStringPicture,
        EmptyStaffPicture = FirstStringPicture + 6,
        // The staffs of the other layouts, with and without ledger lines.
        LowTrebleStaffPicture,
        LowTrebleEmptyPicture,
        BassStaffPicture,
        BassEmptyPicture,
        OttavaPicture,
        // The numbers of the seventh and eighth strings.
        SeventhStringPicture,
        EighthStringPicture,
        ArtPictureCount,
        // Made from the art: the ledger-line columns of each layout's staff,
        // and the head and signs in the second colour, for the revealed note.
        RevealLedgerPicture = ArtPictureCount,
        RevealLowTrebleLedgerPicture,
        RevealBassLedgerPicture,
        FirstTintedPicture,
        RevealHeadPicture = FirstTintedPicture,
        RevealSharpPicture,
        RevealFlatPicture,
        RevealDoubleSharpPicture,
        RevealOttavaPicture,
        PictureCount
    };
    // The frame along the staff's edges, on the black and the white staff.
    static constexpr QRgb FrameColour = 0xFFC06B01u;
    // The revealed note: a green that reads on the black and the white
    // staff, standing this far right of the written note, clear of its signs.
    static constexpr QRgb RevealColour = 0xFF1EB43Cu;
    static constexpr int RevealShift = 70;
    // The strings whose number the staff can show, as many as the
    // instruments have.
    static constexpr int MaxStringNumber = 8;

    explicit StaffView(QWidget* parent = nullptr);

    // The staff of the instrument: its clef, where the staff lies and which
    // notes it writes (see StaffLayout). The note shown stays if the new
    // staff writes it.
    void setInstrument(const Instrument& instrument);
    // The pictures of a layout: the staff, the empty staff and the ledger
    // columns of the revealed note.
    static int staffPictureOf(StaffLayout layout);
    static int emptyStaffPictureOf(StaffLayout layout);
    static int revealLedgerPictureOf(StaffLayout layout);
    // Semitones the instrument's notes are written above their sound: 12
    // for guitars and basses, 0 for a ukulele.
    int writtenShift() const { return m_writtenShift; }

    // Shows a spelling's head, its signs and the ledger lines it needs, and
    // with forcedString 1..6 that string's number beside the head. An empty
    // spelling, or one that is no note, shows the staff at rest.
    void showNote(const std::string& spelling, int forcedString = 0);
    // The spelling shown; empty at rest.
    const std::string& note() const { return m_note; }
    // The note-name caption, shown as it is given.
    void setNoteName(const QString& name);
    QString noteName() const;
    // Hidden, the caption shows no name, whatever is written.
    void setNoteNameVisible(bool visible);
    bool isNoteNameVisible() const { return m_nameVisible; }
    // The style the staff names a note it writes itself (while the pointer
    // or the keys move the pending note).
    void setNameStyle(NoteNameStyle style) { m_nameStyle = style; }
    NoteNameStyle nameStyle() const { return m_nameStyle; }
    // A second note in the second colour right of the one shown, with its
    // own ledger lines: the right answer beside the one written. An empty
    // spelling, or one that is no note, shows none.
    void showRevealedNote(const std::string& spelling);
    void clearRevealedNote() { showRevealedNote({}); }
    const std::string& revealedNote() const { return m_revealedNote; }
    // The empty staff fades in over the note just shown; the next note cuts
    // the fade short.
    void startFlash();
    bool flashing() const { return m_flashTimer.isActive(); }
    // The white staff shows dark lines on white; the default black staff
    // shows the same pictures inverted. Both carry the amber frame.
    void setWhite(bool white);
    bool isWhite() const { return m_white; }
    // While writable the pointer writes the note under it, and a left click
    // reports the note under the click.
    void setWritable(bool on) { m_writable = on; }
    bool isWritable() const { return m_writable; }

    const StaffGeometry& staffGeometry() const { return m_geometry; }
    // The whole staff at a UI scale (see UiScale): its pictures from sharp
    // copies with the pixels for that scale on this screen (2x or 3x, read
    // when first needed), the caption in its font at the scaled size, and
    // the pointer read back in design pixels.
    void setScale(double scale);
    // The note a click at pos (the staff's own pixels) writes, from where
    // the pointer last moved: over the highest plain note it goes on under
    // the "8va" line (StaffGeometry::PointerReach); empty off the notes.
    std::string writtenNoteAt(QPoint pos) const;
    StaffGeometry::PointerReach pointerReach() const { return m_reach; }

    // The layers, back to front as listed.
    PictureLayer* flashCover() const { return m_flashCover; }
    PictureLayer* staffPicture() const { return m_staff; }
    PictureLayer* lowerCover() const { return m_lowerCover; }
    PictureLayer* flatSign() const { return m_flat; }
    PictureLayer* sharpSign() const { return m_sharp; }
    PictureLayer* upperCover() const { return m_upperCover; }
    PictureLayer* noteHead() const { return m_head; }
    PictureLayer* secondFlatSign() const { return m_secondFlat; }
    PictureLayer* doubleSharpSign() const { return m_doubleSharp; }
    PictureLayer* ottavaSign() const { return m_ottava; }
    PictureLayer* stringNumber(int stringNo) const; // 1..MaxStringNumber
    PictureLayer* revealedHead() const { return m_revealed.head; }
    PictureLayer* revealedOttavaSign() const { return m_revealed.ottava; }
    RaisedLabel* noteLabel() const { return m_label; }

Q_SIGNALS:
    // A left click on the staff while writable: the note under the click,
    // its letter in upper case ("E2f"); empty off the notes. A press that
    // dragged the panel away writes nothing.
    void noteWritten(const std::string& spelling);
    // Left-button presses and releases and every move on the staff picture,
    // in its own pixels, for the panel drag.
    void picturePressed(QPoint localPos);
    void pictureMoved(QPoint localPos, Qt::MouseButtons buttons);
    void pictureReleased();
    // A left click on the staff while not writable that did not drag the
    // panel.
    void clicked();

protected:
    // A pointer coming back writes plainly until it passes over the highest
    // plain note again, wherever it left.
    void leaveEvent(QEvent* event) override;

private:
    // The layers of one note: its head, its signs and the covers that hide
    // the ledger lines it does not need.
    struct NoteLayers {
        PictureLayer* head = nullptr;
        PictureLayer* sharp = nullptr;
        PictureLayer* flat = nullptr;
        PictureLayer* secondFlat = nullptr;
        PictureLayer* doubleSharp = nullptr;
        PictureLayer* lowerCover = nullptr;
        PictureLayer* upperCover = nullptr;
        PictureLayer* ottava = nullptr;
        int shift = 0; // columns right of the written note's place
    };

    void showDetail(int detail);
    void createRevealLayers();
    void createLayers();
    void connectPointer();
    void moveNoteTo(int headTop);
    static void placeSigns(const NoteLayers& note, int headTop, const StaffGeometry& geometry,
                           bool ottava);
    static void showAccidentals(const NoteLayers& note, std::string_view spelling);
    void placeLedgerLines(const NoteLayers& note, std::string_view spelling);
    void stepFlash();
    void onPressed(Qt::MouseButton button, QPoint pos);
    void onMoved(QPoint pos, Qt::MouseButtons buttons);
    void onClicked(QPoint pos);

    StaffGeometry m_geometry;
    StaffGeometry::PointerReach m_reach = StaffGeometry::PointerReach::Plain;
    PictureLayer* m_flashCover = nullptr;
    PictureLayer* m_staff = nullptr;
    PictureLayer* m_lowerCover = nullptr;
    PictureLayer* m_flat = nullptr;
    PictureLayer* m_sharp = nullptr;
    PictureLayer* m_upperCover = nullptr;
    PictureLayer* m_head = nullptr;
    PictureLayer* m_secondFlat = nullptr;
    PictureLayer* m_doubleSharp = nullptr;
    PictureLayer* m_ottava = nullptr;
    std::array<PictureLayer*, MaxStringNumber> m_stringNumbers{};
    RaisedLabel* m_label = nullptr;
    NoteLayers m_written;
    NoteLayers m_revealed;
    PictureLayer* m_revealLedgers = nullptr;

    QTimer m_flashTimer;
    std::string m_note;
    std::string m_revealedNote;
    int m_forcedString = 0;
    int m_writtenShift = 12;
    bool m_nameVisible = true;
    NoteNameStyle m_nameStyle = NoteNameStyle::English;
    bool m_white = false;
    bool m_writable = false;
    int m_detail = 1; // of the pictures' sharp copies
    QPoint m_pressGlobal;
    bool m_pressDragged = false;
};

} // namespace kelvaro
