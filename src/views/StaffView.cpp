#include "views/StaffView.h"

#include "model/NoteSpelling.h"
#include "model/Spelling.h"
#include "views/PictureLayer.h"
#include "views/RaisedLabel.h"
#include "views/StaffPictures.h"
#include "views/UiScale.h"

#include <QApplication>

namespace kelvaro {

namespace {

// Where the head and the signs start: the head on "E1", the signs beside it.
constexpr QPoint HeadStart(StaffGeometry::HeadLeft, 182);
constexpr QPoint SharpStart(114, 173);
constexpr QPoint FlatStart(96, 168);
constexpr QPoint DoubleSharpStart(64, 183);
constexpr int StringNumberLeft = 152;
constexpr int StringNumberAboveHead = 2;

constexpr QPoint LabelPlace(24, 16);
constexpr QSize LabelSize(52, 42);
constexpr int LabelAltitude = 3;

QFont labelFont(double scale) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPixelSize(UiScale::length(32, scale));
    font.setBold(true);
    font.setItalic(true);
    return font;
}

} // namespace

StaffView::StaffView(QWidget* parent) : PictureStack(parent) {
    setObjectName(QStringLiteral("staff"));
    setFixedSize(Width, Height);
    // The staff picture covers the whole panel with opaque pixels at every
    // scale, so Qt leaves out whatever lies behind it, the board's tiles
    // most of all, when the window or the note repaints.
    setAttribute(Qt::WA_OpaquePaintEvent);
    StaffPictures::load(pictures(), m_geometry.layout());
    createLayers();
    connectPointer();
    m_geometry.setStartTops(m_head->designPos().y(), m_sharp->designPos().y(),
                            m_flat->designPos().y(), m_doubleSharp->designPos().y());
    // The pictures are drawn dark on white; the staff starts black.
    StaffPictures::invert(pictures());
    StaffPictures::drawFrame(pictures());
    showDetail(UiScale::detailFor(1, devicePixelRatioF()));
    showNote({});

    m_flashTimer.setInterval(FlashInterval);
    connect(&m_flashTimer, &QTimer::timeout, this, &StaffView::stepFlash);
}

// A smaller window drops the larger copies, so memory follows the window.
void StaffView::showDetail(int detail) {
    if (detail == m_detail)
        return;
    m_detail = detail;
    StaffPictures::setDetail(pictures(), detail, m_white, m_geometry.layout());
    update();
}

void StaffView::createRevealLayers() {
    const int left = StaffGeometry::LedgerLeft + RevealShift;
    const QSize cover(pictures().size(RevealLedgerPicture).width(),
                      pictures().size(CoverPicture).height());
    m_revealLedgers = addLayer(QStringLiteral("revealLedgerLines"), RevealLedgerPicture, {left, 0});
    NoteLayers& note = m_revealed;
    note.shift = RevealShift;
    note.lowerCover =
        addLayer(QStringLiteral("revealLowerLedgerCover"), CoverPicture, {left, 149}, cover);
    note.upperCover =
        addLayer(QStringLiteral("revealUpperLedgerCover"), CoverPicture, {left, 6}, cover);
    note.ottava = addLayer(QStringLiteral("revealOttavaSign"), RevealOttavaPicture, HeadStart);
    note.flat = addLayer(QStringLiteral("revealFlatSign"), RevealFlatPicture, FlatStart);
    note.sharp = addLayer(QStringLiteral("revealSharpSign"), RevealSharpPicture, SharpStart);
    note.head = addLayer(QStringLiteral("revealNoteHead"), RevealHeadPicture, HeadStart);
    note.secondFlat =
        addLayer(QStringLiteral("revealSecondFlatSign"), RevealFlatPicture, FlatStart);
    note.doubleSharp = addLayer(QStringLiteral("revealDoubleSharpSign"), RevealDoubleSharpPicture,
                                DoubleSharpStart);
    m_revealLedgers->hide();
    for (PictureLayer* layer : {note.lowerCover, note.upperCover, note.ottava, note.flat,
                                note.sharp, note.head, note.secondFlat, note.doubleSharp})
        layer->hide();
}

void StaffView::createLayers() {
    constexpr int ledger = StaffGeometry::LedgerLeft;
    m_flashCover = addLayer(QStringLiteral("flashCover"), EmptyStaffPicture, {0, 0});
    m_staff = addLayer(QStringLiteral("staffPicture"), StaffPicture, {0, 0});
    m_lowerCover = addLayer(QStringLiteral("lowerLedgerCover"), CoverPicture, {ledger, 149});
    m_flat = addLayer(QStringLiteral("flatSign"), FlatPicture, FlatStart);
    m_sharp = addLayer(QStringLiteral("sharpSign"), SharpPicture, SharpStart);
    m_upperCover = addLayer(QStringLiteral("upperLedgerCover"), CoverPicture, {ledger, 6});
    m_ottava = addLayer(QStringLiteral("ottavaSign"), OttavaPicture, HeadStart);
    m_ottava->hide();
    m_head = addLayer(QStringLiteral("noteHead"), HeadPicture, HeadStart);
    m_secondFlat = addLayer(QStringLiteral("secondFlatSign"), FlatPicture, {79, 168});
    m_doubleSharp =
        addLayer(QStringLiteral("doubleSharpSign"), DoubleSharpPicture, DoubleSharpStart);
    for (int s = 1; s <= MaxStringNumber; ++s) {
        const int picture = s <= 6 ? FirstStringPicture + s - 1 : SeventhStringPicture + s - 7;
        PictureLayer* number =
            addLayer(QStringLiteral("stringNumber%1").arg(s), picture, {StringNumberLeft, 0});
        number->hide();
        m_stringNumbers[static_cast<size_t>(s - 1)] = number;
    }
    m_written = {m_head,       m_sharp,  m_flat, m_secondFlat, m_doubleSharp, m_lowerCover,
                 m_upperCover, m_ottava, 0};
    createRevealLayers();
    // Only the staff picture takes the pointer; the rest lets it through.
    for (QWidget* child : stackingOrder())
        child->setEnabled(child == m_staff);
    m_staff->setCursor(Qt::PointingHandCursor);
    m_staff->setMouseTracking(true);
    m_flashCover->setOpacity(0);

    m_label = new RaisedLabel(this);
    m_label->setObjectName(QStringLiteral("noteName"));
    m_label->setFont(labelFont(1));
    m_label->setAltitude(LabelAltitude);
    m_label->setBorderColour(QColor(128, 128, 128)); // grey
    m_label->setFrontColour(QColor(192, 192, 192));  // silver
    m_label->setDesignSize(LabelSize);
    m_label->move(LabelPlace);
    m_label->raise();
}

void StaffView::connectPointer() {
    connect(m_staff, &PictureLayer::pressed, this, &StaffView::onPressed);
    connect(m_staff, &PictureLayer::moved, this, &StaffView::onMoved);
    connect(m_staff, &PictureLayer::clicked, this, &StaffView::onClicked);
    connect(m_staff, &PictureLayer::released, this, [this](Qt::MouseButton button, QPoint) {
        if (button == Qt::LeftButton)
            Q_EMIT pictureReleased();
    });
}

// The caption is drawn with its font at the scaled size, so it stays sharp.
void StaffView::setScale(double scale) {
    if (scale == PictureStack::scale())
        return;
    showDetail(UiScale::detailFor(scale, devicePixelRatioF()));
    PictureStack::setScale(scale);
    placeLedgerLines(m_written, m_note);
    if (!m_revealedNote.empty())
        placeLedgerLines(m_revealed, m_revealedNote);
    setFixedSize(UiScale::size({Width, Height}, scale));
    m_label->setFont(labelFont(scale));
    m_label->setAltitude(UiScale::length(LabelAltitude, scale));
    m_label->setDesignSize(UiScale::size(LabelSize, scale));
    m_label->move(UiScale::point(LabelPlace, scale));
}

PictureLayer* StaffView::stringNumber(int stringNo) const {
    if (stringNo < 1 || stringNo > MaxStringNumber)
        return nullptr;
    return m_stringNumbers[static_cast<size_t>(stringNo - 1)];
}

int StaffView::staffPictureOf(StaffLayout layout) {
    switch (layout) {
    case StaffLayout::LowTreble:
        return LowTrebleStaffPicture;
    case StaffLayout::Bass:
        return BassStaffPicture;
    case StaffLayout::Treble:
        break;
    }
    return StaffPicture;
}

int StaffView::emptyStaffPictureOf(StaffLayout layout) {
    switch (layout) {
    case StaffLayout::LowTreble:
        return LowTrebleEmptyPicture;
    case StaffLayout::Bass:
        return BassEmptyPicture;
    case StaffLayout::Treble:
        break;
    }
    return EmptyStaffPicture;
}

int StaffView::revealLedgerPictureOf(StaffLayout layout) {
    switch (layout) {
    case StaffLayout::LowTreble:
        return RevealLowTrebleLedgerPicture;
    case StaffLayout::Bass:
        return RevealBassLedgerPicture;
    case StaffLayout::Treble:
        break;
    }
    return RevealLedgerPicture;
}

void StaffView::setInstrument(const Instrument& instrument) {
    const StaffLayout before = m_geometry.layout();
    m_writtenShift = instrument.writtenShift;
    m_geometry.setInstrument(instrument);
    const StaffLayout layout = m_geometry.layout();
    if (layout == before)
        return;
    m_reach = StaffGeometry::PointerReach::Plain;
    // The old layout's scaled staves are shown no more.
    for (const int picture :
         {staffPictureOf(before), emptyStaffPictureOf(before), revealLedgerPictureOf(before)})
        pictures().dropScaledCopy(picture);
    StaffPictures::showLayout(pictures(), layout, m_white);
    m_staff->setPictureIndex(staffPictureOf(layout));
    m_flashCover->setPictureIndex(emptyStaffPictureOf(layout));
    m_revealLedgers->setPictureIndex(revealLedgerPictureOf(layout));
    // Only the layout shown has its staves' sharp copies.
    if (m_detail > 1)
        StaffPictures::setDetail(pictures(), m_detail, m_white, layout);
    // The same spelling now stands elsewhere, or off the staff.
    showNote(std::string(m_note), m_forcedString);
    showRevealedNote(std::string(m_revealedNote));
}

void StaffView::showNote(const std::string& spelling, int forcedString) {
    m_flashTimer.stop();
    // The empty staff is shown only by a flash, which this note ends.
    if (m_flashCover->opacity() > 0)
        pictures().dropScaledCopy(m_flashCover->pictureIndex());
    m_flashCover->setOpacity(0);
    for (PictureLayer* sign : {m_sharp, m_flat, m_secondFlat, m_doubleSharp})
        sign->hide();
    for (PictureLayer* number : m_stringNumbers)
        number->hide();

    const int top = m_geometry.headTop(upperCased(spelling));
    m_note = top >= 0 ? spelling : std::string();
    m_forcedString = top >= 0 ? forcedString : 0;
    placeLedgerLines(m_written, m_note);
    m_head->setVisible(top >= 0);
    m_ottava->hide();
    if (top >= 0) {
        moveNoteTo(top);
        showAccidentals(m_written, spelling);
        if (PictureLayer* number = stringNumber(forcedString))
            number->show();
    }
    // Each layer that moved, showed or hid has asked for its old and new
    // rectangles already: a hover repaints the note and its signs, not the
    // whole staff scaled once more.
}

// The head at top t; the signs and string numbers keep their places beside it.
void StaffView::moveNoteTo(int top) {
    for (PictureLayer* number : m_stringNumbers)
        number->place({number->designPos().x(), top - StringNumberAboveHead});
    placeSigns(m_written, top, m_geometry, m_geometry.underOttava(upperCased(m_note)));
}

void StaffView::placeSigns(const NoteLayers& note, int top, const StaffGeometry& geometry,
                           bool ottava) {
    const int shift = note.shift;
    note.head->place({HeadStart.x() + shift, top});
    note.ottava->place({HeadStart.x() + shift - StaffGeometry::OttavaLeftOfHead,
                        top - StaffGeometry::OttavaAboveHead});
    note.ottava->setVisible(ottava);
    note.sharp->place({SharpStart.x() + shift, top - geometry.sharpOffset()});
    const QRect flat(QPoint(SharpStart.x() + shift, top - geometry.flatOffset()),
                     note.flat->designGeometry().size());
    note.flat->place(flat.topLeft());
    note.secondFlat->place({flat.x() - flat.width(), flat.y()});
    // Clear of the ledger lines, which the head sits on.
    note.doubleSharp->place(
        {StaffGeometry::LedgerLeft + shift - note.doubleSharp->designGeometry().width(),
         top + geometry.doubleSharpOffset()});
}

// A sharp shows the sharp, a flat the flat, a double sharp only its own
// sign and a double flat the two flats side by side.
void StaffView::showAccidentals(const NoteLayers& note, std::string_view spelling) {
    const auto parsed = Spelling::parse(spelling);
    const int accidental = parsed ? parsed->accidental : 0;
    note.sharp->setVisible(accidental == 1);
    note.doubleSharp->setVisible(accidental == 2);
    note.flat->setVisible(accidental < 0);
    note.secondFlat->setVisible(accidental == -2);
}

// The covers hide every ledger line the note does not need; at rest (an
// empty note) they hide them all.
void StaffView::placeLedgerLines(const NoteLayers& note, std::string_view spelling) {
    // At rest, as for the notes in the spaces just outside the staff.
    const int bottomLine = m_geometry.bottomLineStep();
    const std::string low =
        spelling.empty() ? Spelling::natural(bottomLine - 1).text() : std::string(spelling);
    const std::string high =
        spelling.empty() ? Spelling::natural(bottomLine + 7).text() : std::string(spelling);
    // Scaled, the lines' smoothed edge reaches into the column left of them,
    const int bleed = scale() == 1.0 ? 0 : 1;
    const int left = StaffGeometry::LedgerLeft + note.shift - bleed;
    const int lowerTop = m_geometry.lowerCoverTop(low, note.head->designGeometry().height());
    // and the frame's smoothed edge into the rows beside it, which the
    // covers leave alone.
    note.lowerCover->setDesignGeometry({left, lowerTop, note.lowerCover->designGeometry().width(),
                                        (Height - 1 - bleed) - lowerTop});
    const int upperBottom = m_geometry.upperCoverBottom(high);
    note.upperCover->setDesignGeometry(
        {left, 1 + bleed, note.upperCover->designGeometry().width(), upperBottom - 1 - bleed});
}

void StaffView::showRevealedNote(const std::string& spelling) {
    const NoteLayers& note = m_revealed;
    const int top = m_geometry.headTop(upperCased(spelling));
    m_revealedNote = top >= 0 ? spelling : std::string();
    const bool shown = top >= 0;
    for (PictureLayer* layer :
         {note.sharp, note.flat, note.secondFlat, note.doubleSharp, note.ottava})
        layer->hide();
    for (PictureLayer* layer : {m_revealLedgers, note.lowerCover, note.upperCover, note.head})
        layer->setVisible(shown);
    if (shown) {
        placeSigns(note, top, m_geometry, m_geometry.underOttava(upperCased(spelling)));
        showAccidentals(note, spelling);
        placeLedgerLines(note, spelling);
    }
}

void StaffView::setNoteName(const QString& name) {
    m_label->setText(name);
}

QString StaffView::noteName() const {
    return m_label->text();
}

void StaffView::setNoteNameVisible(bool visible) {
    m_nameVisible = visible;
    m_label->setVisible(visible);
}

// The empty staff comes to the front, clear, before the note and behind
// the name, and turns opaque step by step.
void StaffView::startFlash() {
    StaffPictures::showEmptyStaff(pictures(), m_geometry.layout(), m_white);
    StaffPictures::setEmptyStaffDetail(pictures(), m_detail, m_white, m_geometry.layout());
    m_flashCover->setOpacity(0);
    bringToFront(m_flashCover);
    bringToFront(m_label);
    m_flashTimer.start();
}

void StaffView::stepFlash() {
    m_flashCover->setOpacity(m_flashCover->opacity() + FlashStep);
    if (m_flashCover->opacity() >= 255)
        m_flashTimer.stop();
}

void StaffView::setWhite(bool white) {
    if (white == m_white)
        return;
    m_white = white;
    StaffPictures::invert(pictures());
    StaffPictures::drawFrame(pictures());
    update();
}

void StaffView::onPressed(Qt::MouseButton button, QPoint pos) {
    if (button != Qt::LeftButton)
        return;
    m_pressGlobal = m_staff->mapToGlobal(pos);
    m_pressDragged = false;
    Q_EMIT picturePressed(pos);
}

// With the left button held the pointer drags the panel; without it, it
// writes. The panel follows the pointer, so how far it travelled is read
// on the screen, not on the staff.
void StaffView::onMoved(QPoint pos, Qt::MouseButtons buttons) {
    if (buttons & Qt::LeftButton) {
        const QPoint travel = m_staff->mapToGlobal(pos) - m_pressGlobal;
        if (travel.manhattanLength() >= QApplication::startDragDistance())
            m_pressDragged = true;
    } else if (m_writable) {
        const std::string written = writtenNoteAt(pos);
        m_reach = m_geometry.reachAt(UiScale::toDesign(pos, scale()).y(), m_reach);
        showNote(written);
        if (!written.empty())
            setNoteName(QString::fromStdString(kelvaro::noteName(written, m_nameStyle)));
    }
    Q_EMIT pictureMoved(pos, buttons);
}

void StaffView::leaveEvent(QEvent* event) {
    m_reach = StaffGeometry::PointerReach::Plain;
    PictureStack::leaveEvent(event);
}

std::string StaffView::writtenNoteAt(QPoint pos) const {
    const QPoint design = UiScale::toDesign(pos, scale());
    return m_geometry.writtenNoteAt(design.x(), design.y(),
                                    m_geometry.reachAt(design.y(), m_reach));
}

void StaffView::onClicked(QPoint pos) {
    if (m_pressDragged)
        return;
    if (m_writable)
        Q_EMIT noteWritten(writtenNoteAt(pos));
    else
        Q_EMIT clicked();
}

} // namespace kelvaro
