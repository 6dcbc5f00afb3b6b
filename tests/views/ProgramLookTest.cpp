// The program's look: every text colour reads against every surface it is
// drawn on, disabled text is told apart from live text, and every control
// that takes the keyboard shows where the focus is.
#include "views/ProgramLook.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "TextContrast.h"

using namespace kelvaro;

namespace {

// Relative luminance and contrast ratio as the WCAG 2 defines them.
double luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ProgramLookTest, TextReadsOnEverySurface) {
    const QPalette pal = ProgramLook::palette();
    struct Case {
        const char* name;
        QColor text;
        QColor ground;
        double least;
    };
    const Case cases[] = {
        {"text on window", pal.color(QPalette::Active, QPalette::WindowText),
         pal.color(QPalette::Active, QPalette::Window), 7.0},
        {"text in a field", pal.color(QPalette::Active, QPalette::Text),
         pal.color(QPalette::Active, QPalette::Base), 7.0},
        {"text on a button", pal.color(QPalette::Active, QPalette::ButtonText),
         pal.color(QPalette::Active, QPalette::Button), 7.0},
        {"inactive window text", pal.color(QPalette::Inactive, QPalette::WindowText),
         pal.color(QPalette::Inactive, QPalette::Window), 7.0},
        {"selected text", pal.color(QPalette::Active, QPalette::HighlightedText),
         pal.color(QPalette::Active, QPalette::Highlight), 4.5},
        {"tooltip", pal.color(QPalette::Active, QPalette::ToolTipText),
         pal.color(QPalette::Active, QPalette::ToolTipBase), 7.0},
        {"link", pal.color(QPalette::Active, QPalette::Link),
         pal.color(QPalette::Active, QPalette::Window), 4.5},
        {"quiet text on window", ProgramLook::quietText(), ProgramLook::window(), 4.5},
        {"quiet text on a group", ProgramLook::quietText(), ProgramLook::surface(), 4.5},
        {"accent text on a group", ProgramLook::accentText(), ProgramLook::surface(), 4.5},
        {"accent text on window", ProgramLook::accentText(), ProgramLook::window(), 4.5},
        {"disabled text on window", pal.color(QPalette::Disabled, QPalette::WindowText),
         pal.color(QPalette::Disabled, QPalette::Window), 3.0},
        {"disabled text in a field", pal.color(QPalette::Disabled, QPalette::Text),
         pal.color(QPalette::Disabled, QPalette::Base), 3.0},
        // A ring is no text, but it must stand out from what it surrounds.
        {"focus ring on a group", ProgramLook::accent(), ProgramLook::surface(), 3.0},
        {"focus ring on a field", ProgramLook::accent(), ProgramLook::field(), 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_GE(contrast(c.text, c.ground), c.least);
    }
}

// Disabled controls must look off: their text clearly dimmer than live text.
TEST(ProgramLookTest, DisabledTextIsVisiblyDimmer) {
    const QPalette pal = ProgramLook::palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        SCOPED_TRACE(role);
        const QColor live = pal.color(QPalette::Active, role);
        const QColor off = pal.color(QPalette::Disabled, role);
        EXPECT_LT(luminance(off), luminance(live));
        EXPECT_GE(contrast(live, off), 2.0);
    }
}

int accentPixels(const QImage& image) {
    const QColor accent = ProgramLook::accent();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - accent.red()) < 24 &&
                std::abs(c.green() - accent.green()) < 24 &&
                std::abs(c.blue() - accent.blue()) < 24)
                ++count;
        }
    return count;
}

// Each control on a dialog with the program's look, grabbed without and
// with the focus: the focused one shows a ring in the accent colour.
TEST(ProgramLookTest, EveryFocusableControlShowsAFocusRing) {
    struct Case {
        const char* name;
        std::function<QWidget*()> make;
    };
    const Case cases[] = {
        {"push button", [] { return new QPushButton(QStringLiteral("Cancel")); }},
        {"check box", [] { return new QCheckBox(QStringLiteral("Left-handed")); }},
        {"radio button", [] { return new QRadioButton(QStringLiteral("English")); }},
        {"combo box",
         [] {
             auto* combo = new QComboBox;
             combo->addItems({QStringLiteral("Name note"), QStringLiteral("Flash")});
             return combo;
         }},
        {"spin box", [] { return new QSpinBox; }},
        {"line edit", [] { return new QLineEdit(QStringLiteral("text")); }},
        {"slider", [] { return new QSlider(Qt::Horizontal); }},
        {"tab bar",
         [] {
             auto* tabs = new QTabBar;
             tabs->addTab(QStringLiteral("Options"));
             tabs->addTab(QStringLiteral("Sound"));
             tabs->setFocusPolicy(Qt::StrongFocus);
             return tabs;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog window;
        ProgramLook::applyTo(window);
        auto* layout = new QVBoxLayout(&window);
        QWidget* control = c.make();
        auto* other = new QLineEdit; // somewhere else for the focus to be
        layout->addWidget(control);
        layout->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
        other->setFocus();
        ASSERT_TRUE(other->hasFocus());
        const int before = accentPixels(control->grab().toImage());
        control->setFocus();
        ASSERT_TRUE(control->hasFocus());
        const int after = accentPixels(control->grab().toImage());
        // A ring round the focused part: a tab bar's current tab, or the
        // whole control.
        const auto* tabs = qobject_cast<QTabBar*>(control);
        const QSize ringed = tabs ? tabs->tabRect(tabs->currentIndex()).size() : control->size();
        EXPECT_GE(after - before, 2 * (ringed.width() + ringed.height()) / 3)
            << "before " << before << ", after " << after;
    }
}

// The disabled look wins over the focus ring's border and the live text.
TEST(ProgramLookTest, DisabledButtonLosesItsLiveColours) {
    QDialog window;
    ProgramLook::applyTo(window);
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton(QStringLiteral("OK"));
    layout->addWidget(button);
    window.show();
    const QImage live = button->grab().toImage();
    button->setEnabled(false);
    const QImage off = button->grab().toImage();
    const auto brightest = [](const QImage& image) {
        double most = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                most = std::max(most, luminance(image.pixelColor(x, y)));
        return most;
    };
    // The brightest pixel is the label's text.
    EXPECT_GE((brightest(live) + 0.05) / (brightest(off) + 0.05), 2.0);
}

// The look reaches the window it is applied to and nothing else: not the
// application (whose sheet would restyle the main window's painted texts),
// not the main window's own widgets.
TEST(ProgramLookTest, ReachesOnlyTheWindowItIsAppliedTo) {
    const QPalette oldPalette = QApplication::palette();
    QWidget mainWindow;
    auto* plain = new QPushButton(QStringLiteral("Start"), &mainWindow);
    QDialog dialog;
    auto* styled = new QPushButton(QStringLiteral("Start"), &dialog);
    ProgramLook::applyTo(dialog);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    EXPECT_EQ(QApplication::palette(), oldPalette);
    EXPECT_EQ(dialog.styleSheet(), ProgramLook::styleSheet());
    for (QWidget* window : {&mainWindow, static_cast<QWidget*>(&dialog)}) {
        window->resize(120, 40);
        window->show();
    }
    plain->resize(100, 30);
    styled->resize(100, 30);
    const QImage plainImage = plain->grab().toImage();
    const QImage styledImage = styled->grab().toImage();
    // The sheet's border is the line colour all round; the style's own
    // button has none of it.
    const QColor line = ProgramLook::line();
    const auto lineAt = [&line](const QImage& image, int x, int y) {
        return image.pixelColor(x, y) == line;
    };
    EXPECT_TRUE(lineAt(styledImage, 50, 0));
    EXPECT_FALSE(lineAt(plainImage, 50, 0));
}

// A message box with the program's look, as the notices show it: its text
// and its buttons read on the dark surface.
TEST(ProgramLookTest, MessageBoxTextsRead) {
    const QMessageBox::Icon icons[] = {QMessageBox::Warning, QMessageBox::Question,
                                       QMessageBox::Information};
    for (QMessageBox::Icon icon : icons) {
        SCOPED_TRACE(icon);
        QMessageBox box(icon, QStringLiteral("Kelvaro Preferences"),
                        QStringLiteral("Your settings could not be read from /tmp/settings.ini. "
                                       "Kelvaro starts with the factory choices."),
                        QMessageBox::Yes | QMessageBox::Cancel);
        ProgramLook::applyTo(box);
        box.show();
        const auto texts = test::shownTexts(box);
        ASSERT_GE(texts.size(), 3u); // the message and two buttons
        for (const test::ShownText& text : texts)
            EXPECT_GE(text.contrast, 4.5) << text.name;
    }
}

} // namespace
