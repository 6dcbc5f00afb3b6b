#include "MainWindow.h"

#include "ArtLoader.h"
#include "BitmapView.h"
#include "ClientSurface.h"
#include "FretboardView.h"
#include "NotesCircle.h"
#include "PictureButton.h"
#include "StaffView.h"
#include "StatisticsPanel.h"
#include "TitleBar.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>

namespace kelvaro {

namespace {
QFont dialogFont(int pixelSize) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    return font;
}

QLabel* hiddenLabel(QWidget* parent, const char* name, QRect bounds, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(bounds);
    label->setFont(font);
    label->hide();
    return label;
}
} // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Kelvaro"));
    resize(DesignClientWidth + 2 * Border, DesignClientHeight + 2 * Border);
    createControls();
    createTimers();
    connectChrome();
    FormCreate();
}

MainWindow::~MainWindow() = default;

void MainWindow::setRandomSource(RandomSource* random) {
    m_random = random ? random : &m_ownRandom;
}

void MainWindow::setPreferenceSource(const PreferenceSource* preferences) {
    m_preferences = preferences ? preferences : &m_factoryPreferences;
    m_staff->setPreferences(m_preferences);
}

QTimer& MainWindow::timer(int number) {
    return m_timers[std::clamp(number, 1, 4) - 1];
}

void MainWindow::createControls() {
    m_client = new ClientSurface(this);
    m_client->setGeometry(Border, Border, DesignClientWidth, DesignClientHeight);

    // Back to front: the fretboard lies under everything else.
    m_fretboard = new FretboardView(m_limits, m_drill, m_spellingTable, m_spellings, m_client);
    m_fretboard->setGeometry(0, 0, DesignClientWidth, DesignClientHeight);

    m_grip = new PictureButton(m_fretboard);
    m_grip->setObjectName(QStringLiteral("Image4"));
    m_grip->setPicture(loadArt(QStringLiteral(":/art/chrome/grip.png"), devicePixelRatioF()),
                       false);
    m_grip->setGeometry(780, 486, 105, 105);
    m_grip->setCursor(Qt::SizeFDiagCursor);

    m_statistics = new StatisticsPanel(m_client);

    m_staff = new StaffView(m_client);
    m_staff->move(6, 57);

    m_circle = new NotesCircle(m_client);
    m_circle->move(440, 112);
    m_circle->hide();

    m_titleBar = new TitleBar(m_client);
    m_titleBar->setGeometry(0, 0, DesignClientWidth, TitleBar::Height);

    m_startButton = new PictureButton(m_client);
    m_startButton->setObjectName(QStringLiteral("Image324"));
    m_startButton->setPicture(
        loadArt(QStringLiteral(":/art/chrome/start.png"), devicePixelRatioF()));
    m_startButton->move(3, 463);

    m_prompt = new BitmapView(m_client);
    m_prompt->setObjectName(QStringLiteral("Image323"));
    m_prompt->setGeometry(4, 233, 312, 72);
    m_prompt->setCursor(Qt::SizeAllCursor);
    m_prompt->hide();

    m_bannerFont = dialogFont(24);
    m_promptFont = dialogFont(24);
    m_verdictLabel = hiddenLabel(m_statistics->banner(), "Label1", {1, 2, 108, 29}, m_bannerFont);
    m_promptLine1 = hiddenLabel(m_prompt, "Label8", {1, 2, 310, 30}, m_promptFont);
    m_promptLine1->setText(QStringLiteral("Click the name of the note at:"));
    m_promptLine2 = hiddenLabel(m_prompt, "Label9", {0, 35, 312, 30}, m_promptFont);
}

void MainWindow::createTimers() {
    const int intervals[4] = {5, 60000, 1000, 50};
    for (int i = 0; i < 4; ++i) {
        m_timers[i].setObjectName(QStringLiteral("Timer%1").arg(i + 1));
        m_timers[i].setInterval(intervals[i]);
        m_timers[i].stop();
    }
}

// The creation sequence: builds the shared bitmaps, the note model and the
// views in the order their dependencies need.
void MainWindow::FormCreate() {
    m_blankBanner = QImage(m_statistics->banner()->size(), QImage::Format_ARGB32_Premultiplied);
    m_blankBanner.fill(Qt::black);
    m_statistics->banner()->setBitmap(m_blankBanner);
    m_blankPrompt = QImage(m_prompt->size(), QImage::Format_ARGB32_Premultiplied);
    m_blankPrompt.fill(Qt::black);
    m_prompt->setBitmap(m_blankPrompt);
    // The settings folder is made by the settings store when it is created.
    setupStaffView();
    m_circle->move(m_staff->pos()); // circle and staff share one place
    m_limits.LeftHanded = false;
    setMinimumSize(size());
    m_drill.DrillRunning = false;
    m_drill.RepeatQuestion = false;
    // The spelling table and natural notes are built with their owners.
    setupFretboardView();
    setupDrill();
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QColor(64, 64, 64));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void MainWindow::resizeEvent(QResizeEvent*) {
    m_client->setGeometry(Border, Border, width() - 2 * Border, height() - 2 * Border);
}

void MainWindow::showEvent(QShowEvent*) {
    FormShow();
}

void MainWindow::FormShow() {
    if (m_shownTag != 0)
        return;
    if (m_limits.LeftHanded) // the rectangles were mirrored when they were scaled
        m_fretboard->flipPicture();
    m_shownTag = 1;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

} // namespace kelvaro
