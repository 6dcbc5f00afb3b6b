#include "StaffView.h"

#include "ArtLoader.h"
#include "DibImage.h"
#include "DrillState.h"
#include "Label3D.h"
#include "NoteSpelling.h"
#include "PanelDragger.h"
#include "PreferenceSource.h"
#include "UserLimits.h"

#include <QTimer>

#include <cctype>

namespace kelvaro {

namespace {

struct PictureSpec {
    QSize size;
    bool masked;
};

// The binding sizes of the thirteen pictures; the artwork is drawn by
// tools/art and compiled into the program as ":/art/staff/N.png".
const PictureSpec PictureSpecs[StaffView::PictureCount] = {
    {{287, 206}, false}, {{20, 12}, true}, {{34, 100}, false},  {{14, 30}, true}, {{14, 28}, true},
    {{10, 10}, true},    {{14, 14}, true}, {{14, 14}, true},    {{14, 14}, true}, {{14, 14}, true},
    {{14, 14}, true},    {{14, 14}, true}, {{287, 206}, false},
};

struct ControlSpec {
    int number; // DIBImage number
    int picture;
    QPoint pos;
    QSize size; // invalid: the picture's size
};

// The picture controls from the back to the front, at their start places.
const ControlSpec Controls[] = {
    {15, StaffView::EmptyStaffPicture, {0, 0}, {}},
    {1, StaffView::StaffPicture, {0, 0}, {}},
    {3, StaffView::CoverPicture, {188, 149}, {34, 54}},
    {5, StaffView::FlatPicture, {96, 168}, {}},
    {4, StaffView::SharpPicture, {114, 173}, {}},
    {6, StaffView::CoverPicture, {188, 6}, {34, 100}},
    {2, StaffView::HeadPicture, {130, 182}, {}},
    {7, StaffView::FlatPicture, {79, 168}, {}},
    {8, StaffView::DoubleSharpPicture, {64, 183}, {}},
    {9, StaffView::FirstStringPicture + 0, {152, 77}, {}},
    {10, StaffView::FirstStringPicture + 1, {152, 97}, {}},
    {11, StaffView::FirstStringPicture + 2, {152, 118}, {}},
    {12, StaffView::FirstStringPicture + 3, {152, 139}, {}},
    {13, StaffView::FirstStringPicture + 4, {152, 160}, {}},
    {14, StaffView::FirstStringPicture + 5, {152, 181}, {}},
};

QFont labelFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPixelSize(32);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

} // namespace

StaffView::StaffView(QWidget* parent) : DibContainer(parent) {
    setObjectName(QStringLiteral("DIBContainer1"));
    setFixedSize(Width, Height);
    loadPictures();
    createControls();
    connectPointer();
}

// On a sharp screen each picture also gets its 2x copy, kept in step by the
// pixel changes below and painted in its place.
void StaffView::loadPictures() {
    const qreal ratio = devicePixelRatioF();
    for (int i = 0; i < PictureCount; ++i) {
        const QString path = QStringLiteral(":/art/staff/%1.png").arg(i);
        QImage picture(path);
        if (picture.size() != PictureSpecs[i].size) {
            // Without the artwork (a bare library test) the view still works
            // on white pictures of the binding sizes.
            picture = QImage(PictureSpecs[i].size, QImage::Format_ARGB32);
            picture.fill(PictureSpecs[i].masked ? qRgba(255, 255, 255, 0) : qRgb(255, 255, 255));
        }
        // The list keeps only a copy of exactly twice the size.
        pictures().add(picture, PictureSpecs[i].masked,
                       ratio > 1 ? loadArtImage(path, ratio) : QImage());
    }
}

void StaffView::createControls() {
    for (const auto& c : Controls) {
        DibImage* image =
            addImage(QStringLiteral("DIBImage%1").arg(c.number), c.picture, c.pos, c.size);
        image->setEnabled(c.number == 1);
        m_images[static_cast<size_t>(c.number)] = image;
    }
    staffPicture()->setCursor(Qt::PointingHandCursor);
    staffPicture()->setMouseTracking(true);
    for (DibImage* hidden :
         {noteHead(), sharpSign(), flatSign(), secondFlatSign(), doubleSharpSign()})
        hidden->hide();
    for (int s = 1; s <= 6; ++s)
        stringNumber(s)->hide();

    m_label = new Label3D(this);
    m_label->setObjectName(QStringLiteral("SmoothLabel3D1"));
    m_label->setFont(labelFont());
    m_label->setAltitude(3);
    m_label->setBorderColour(QColor(128, 128, 128)); // grey
    m_label->setFrontColour(QColor(192, 192, 192));  // silver
    m_label->setDesignSize({52, 42});
    m_label->move(24, 16);
    m_label->raise();
}

void StaffView::connectPointer() {
    DibImage* staff = staffPicture();
    connect(staff, &DibImage::pressed, this,
            [this](Qt::MouseButton, QPoint pos) { DIBImage1MouseDown(pos); });
    connect(staff, &DibImage::moved, this, [this](QPoint pos) { DIBImage1MouseMove(pos); });
    connect(staff, &DibImage::released, this,
            [this](Qt::MouseButton, QPoint) { DIBImage1MouseUp(); });
    connect(staff, &DibImage::clicked, this, [this] { DIBImage1Click(); });
}

void StaffView::setFlashTimer(QTimer* timer4) {
    if (m_flashTimer)
        disconnect(m_flashTimer, nullptr, this, nullptr);
    m_flashTimer = timer4;
    if (m_flashTimer)
        connect(m_flashTimer, &QTimer::timeout, this, [this] { Timer4Timer(); });
}

DibImage* StaffView::image(int number) const {
    if (number < 1 || number > 15)
        return nullptr;
    return m_images[static_cast<size_t>(number)];
}

void StaffView::SetStaffConstants() {
    m_geometry.SetStaffConstants(noteHead()->y(), sharpSign()->y(), flatSign()->y(),
                                 doubleSharpSign()->y());
}

void StaffView::ShowStaffNote(std::string_view spelling, int stringNo) {
    flashCover()->setOpacity(0);
    noteHead()->show();
    for (DibImage* sign : {sharpSign(), flatSign(), secondFlatSign(), doubleSharpSign()})
        sign->hide();
    for (int s = 1; s <= 6; ++s)
        stringNumber(s)->hide();

    if (spelling.empty()) {
        noteHead()->hide();
        PlaceLedgerLines("d2", "e3");
        update();
        return;
    }

    const int t = StaffTop(UpperCased(spelling));
    setNoteName(QString::fromStdString(DisplayName(spelling)));
    if (t >= 0) {
        moveNoteTo(t);
        showAccidentals(spelling);
    }

    if (m_limits && m_limits->ForceString && stringNo >= 1 && stringNo <= 6)
        stringNumber(stringNo)->show();

    if (m_preferences && m_preferences->drillTypeIndex() == FlashType)
        startFlash();
    update();
}

// The head at top t; the signs and string numbers keep their places beside it.
void StaffView::moveNoteTo(int t) {
    DibImage* head = noteHead();
    head->move(head->x(), t);
    for (int s = 1; s <= 6; ++s)
        stringNumber(s)->move(stringNumber(s)->x(), t - 2);
    sharpSign()->move(sharpSign()->x(), head->y() - m_geometry.SharpOffset);
    flatSign()->move(sharpSign()->x(), head->y() - m_geometry.FlatOffset);
    secondFlatSign()->move(flatSign()->x() - flatSign()->width(), flatSign()->y());
    doubleSharpSign()->move(head->x() - doubleSharpSign()->width() - 2,
                            head->y() + m_geometry.DoubleSharpOffset);
}

// "s" shows the sharp, "f" the flat, "ss" only the double sharp and "ff" the
// two flats side by side. The 3rd character is read in any case.
void StaffView::showAccidentals(std::string_view spelling) {
    if (spelling.size() > 2) {
        const auto third = static_cast<char>(std::tolower(static_cast<unsigned char>(spelling[2])));
        if (third == 's')
            sharpSign()->show();
        else if (third == 'f')
            flatSign()->show();
    }
    if (spelling.size() > 3) {
        if (spelling[3] == 's') {
            doubleSharpSign()->show();
            sharpSign()->hide();
        } else if (spelling[3] == 'f') {
            secondFlatSign()->show();
            flatSign()->show();
        }
    }
}

// In the Flash drill type the empty staff comes to the front, clear, in
// front of the note and behind the name, and fades in while a drill runs.
void StaffView::startFlash() {
    flashCover()->setOpacity(0);
    bringToFront(flashCover());
    bringToFront(m_label);
    if (m_drill && m_drill->DrillRunning && m_flashTimer && !m_flashTimer->isActive())
        m_flashTimer->start(); // a running timer keeps its period
}

void StaffView::PlaceLedgerLines(std::string_view low, std::string_view high) {
    const DibImage* head = noteHead();
    const int lowerTop = m_geometry.LowerCoverTop(low, head->height());
    lowerCover()->setGeometry(head->x() - 2, lowerTop, lowerCover()->width(),
                              (Height - 1) - lowerTop);
    const int upperBottom = m_geometry.UpperCoverBottom(high);
    upperCover()->setGeometry(head->x() - 2, 1, upperCover()->width(), upperBottom - 1);
}

void StaffView::InvertStaffColours() {
    DibImageList& list = pictures();
    for (int i = 0; i < list.count(); ++i)
        list.invertColours(i); // blue, green, red := 255 - value; opacity stays
    update();
}

void StaffView::FrameStaff(QRgb pixel) {
    DibImageList& list = pictures();
    for (int picture : {int(StaffPicture), int(EmptyStaffPicture)}) {
        const QSize size = list.size(StaffPicture);
        for (int x = 0; x < size.width(); ++x) {
            list.setPixel(picture, x, 0, pixel);
            list.setPixel(picture, x, Height - 1, pixel);
        }
        for (int y = 0; y < size.height(); ++y) {
            list.setPixel(picture, 0, y, pixel);
            list.setPixel(picture, Width - 1, y, pixel);
        }
    }
    update();
}

void StaffView::setNoteName(const QString& name) {
    m_label->setText(name);
}

QString StaffView::noteName() const {
    return m_label->text();
}

void StaffView::Timer4Timer() {
    DibImage* cover = flashCover();
    cover->setOpacity(std::min(cover->opacity() + 25, 255));
    if (cover->opacity() >= 255 && m_flashTimer)
        m_flashTimer->stop();
}

bool StaffView::writingAllowed() const {
    return !m_drill || !m_drill->DrillRunning || m_drill->QuestionKind == "writenote";
}

void StaffView::DIBImage1MouseDown(QPoint pos) {
    if (m_dragger)
        m_dragger->press(this, pos);
}

void StaffView::DIBImage1MouseMove(QPoint pos) {
    if (m_dragger && m_dragger->move(pos))
        return;
    if (!writingAllowed())
        return;
    const DibImage* head = noteHead();
    const std::string name = m_geometry.WrittenNoteAt(pos.x(), pos.y(), head->x(), head->width());
    if (m_drill)
        m_drill->WrittenNote = name;
    PlaceLedgerLines(name, name);
    ShowStaffNote(name, -1);
}

void StaffView::DIBImage1MouseUp() {
    if (m_dragger)
        m_dragger->release();
}

void StaffView::DIBImage1Click() {
    if (m_drill && m_drill->DrillRunning && m_drill->QuestionKind == "writenote")
        Q_EMIT staffClicked();
}

} // namespace kelvaro
