// Every check box of the preferences dialog shows its whole text inside its
// group, and no two boxes of a group run into each other, on every tab.
#include "settings/InstrumentPane.h"
#include "settings/PreferencesDialog.h"
#include "settings/PreferencesPage.h"
#include "views/UiScale.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>

#include <gtest/gtest.h>

#include "TextContrast.h"

using namespace kelvaro;

namespace {

TEST(PreferencesLayout, CheckBoxesFitTheirGroupsWithoutOverlap) {
    PreferencesDialog dialog;
    PreferencesPage* page = dialog.page();
    // A box for each option and each string an instrument may have; a
    // six-string guitar shows six of the eight.
    ASSERT_EQ(page->optionsPane()->findChildren<QCheckBox*>().size(),
              Settings::OptionCount + Settings::StringCount);
    dialog.show();
    for (int tab = 0; tab < page->tabBar()->count(); ++tab) {
        SCOPED_TRACE(page->tabBar()->tabText(tab).toStdString());
        // Nothing lies over the tab: a click there reaches the tab bar.
        const QPoint tabCentre = page->tabBar()->mapTo(page, page->tabBar()->tabRect(tab).center());
        EXPECT_EQ(page->childAt(tabCentre), page->tabBar());
        page->tabBar()->setCurrentIndex(tab); // a page is laid out when it shows
        ASSERT_TRUE(page->page(tab)->isVisible());
        const auto boxes = page->page(tab)->findChildren<QCheckBox*>();
        if (page->page(tab) != page->instrumentPane()) { // lists and spins only
            EXPECT_FALSE(boxes.isEmpty());
        }
        for (const QCheckBox* box : boxes) {
            if (!box->isVisible())
                continue; // the strings the instrument does not have
            SCOPED_TRACE(box->text().toStdString());
            const QWidget* group = box->parentWidget();
            // The text needs the box's size hint; the group's frame takes a pixel.
            EXPECT_GE(box->width(), box->sizeHint().width());
            EXPECT_LE(box->geometry().right(), group->width() - 2);
            for (const QCheckBox* other : boxes) {
                if (other != box && other->isVisible() && other->parentWidget() == group) {
                    EXPECT_FALSE(box->geometry().intersects(other->geometry()))
                        << "runs into " << other->text().toStdString();
                }
            }
        }
    }
}

// The columns of a picture where it differs from another of the same size.
std::pair<int, int> differingColumns(const QImage& a, const QImage& b) {
    int first = a.width(), last = -1;
    for (int x = 0; x < a.width(); ++x)
        for (int y = 0; y < a.height(); ++y)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

// A check box's tick, checked or not, stands clear of its text: drawn
// without its text, the box ends some pixels before the text begins.
TEST(PreferencesLayout, TicksStandClearOfTheirTexts) {
    PreferencesDialog dialog;
    dialog.show();
    PreferencesPage* page = dialog.page();
    for (int tab = 0; tab < page->tabBar()->count(); ++tab) {
        page->tabBar()->setCurrentIndex(tab);
        for (QCheckBox* box : page->page(tab)->findChildren<QCheckBox*>()) {
            SCOPED_TRACE(box->text().toStdString());
            for (bool checked : {false, true}) {
                box->setChecked(checked);
                const QString text = box->text();
                const QImage withText = box->grab().toImage();
                box->setText(QString());
                const QImage bare = box->grab().toImage();
                box->setText(text);
                box->setChecked(!checked);
                const QImage other = box->grab().toImage();
                box->setChecked(checked);
                // The tick's columns: where checked and unchecked differ;
                // the box's: where the bare box differs from the ground.
                const auto [tickLeft, tickRight] = differingColumns(withText, other);
                QImage ground(bare.size(), bare.format());
                ground.fill(bare.pixel(bare.width() - 1, bare.height() / 2));
                const auto [boxLeft, boxRight] = differingColumns(bare, ground);
                const auto [textLeft, textRight] = differingColumns(withText, bare);
                EXPECT_LE(std::max(boxRight, tickRight) + 3, textLeft)
                    << "box " << boxLeft << "-" << boxRight << ", tick " << tickLeft << "-"
                    << tickRight << ", text from " << textLeft;
            }
        }
    }
}

// Every text on every tab reads on its ground; a disabled control is dimmed
// on purpose and left out.
TEST(PreferencesLayout, EveryTextReadsOnEveryTab) {
    PreferencesDialog dialog;
    dialog.show();
    PreferencesPage* page = dialog.page();
    for (int tab = 0; tab < page->tabBar()->count(); ++tab) {
        SCOPED_TRACE(page->tabBar()->tabText(tab).toStdString());
        page->tabBar()->setCurrentIndex(tab);
        std::vector<QWidget*> hidden;
        for (QWidget* widget : page->findChildren<QWidget*>())
            if (!widget->isEnabled() && widget->isVisible()) {
                widget->hide();
                hidden.push_back(widget);
            }
        const auto texts = test::shownTexts(dialog);
        EXPECT_GE(texts.size(), 3u);
        for (const test::ShownText& text : texts)
            EXPECT_GE(text.contrast, 4.5) << text.name;
        for (QWidget* widget : hidden)
            widget->show();
    }
}

// Maximised, the main window is drawn larger, and the dialog with it: its
// size, its controls' places and its fonts, as far as its screen has room.
TEST(PreferencesLayout, GrowsWithTheMainWindowsScaleWithinItsScreen) {
    for (double scale : {1.05, 1.5, 2.4}) {
        SCOPED_TRACE(scale);
        PreferencesDialog dialog;
        dialog.show();
        const QRect available = dialog.screen()->availableGeometry();
        const double fits =
            std::min({scale, available.width() / 418.0, available.height() / 548.0});
        dialog.setScale(scale);
        EXPECT_NEAR(dialog.scale(), std::max(1.0, fits), 1e-9);
        const double s = dialog.scale();
        EXPECT_EQ(
            dialog.size(),
            UiScale::size({PreferencesDialog::ClientWidth, PreferencesDialog::ClientHeight}, s));
        PreferencesPage* page = dialog.page();
        EXPECT_EQ(page->okButton()->geometry(), UiScale::rect({172, 448, 80, 27}, s));
        for (QWidget* text : std::initializer_list<QWidget*>{
                 page->okButton(), page->descriptionLabel(), page->stringBox(1)})
            EXPECT_EQ(QFontInfo(text->font()).pixelSize(), UiScale::length(11, s))
                << text->objectName().toStdString();
        for (const QCheckBox* box : page->optionsPane()->findChildren<QCheckBox*>()) {
            if (!box->isVisibleTo(page))
                continue;
            EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
            EXPECT_LE(box->geometry().right(), box->parentWidget()->width() - 2)
                << box->text().toStdString();
        }
    }
}

// Four to eight string boxes, at the design size and larger, each show
// their whole name inside the group and none runs into another.
TEST(PreferencesLayout, EveryInstrumentsStringBoxesFit) {
    for (const char* preset : {"ukulele", "bass5", "guitar", "guitar7", "guitar8"}) {
        for (double scale : {1.0, 1.5, 2.4}) {
            SCOPED_TRACE(std::string(preset) + " at " + std::to_string(scale));
            PreferencesDialog dialog;
            Settings s;
            s.instrument.preset = preset;
            s.display.noteNames = Settings::NoteNames::Solfege; // the longest names
            dialog.setSettings(s);
            dialog.show();
            dialog.setScale(scale);
            PreferencesPage* page = dialog.page();
            const QWidget* group = page->stringBox(1)->parentWidget()->parentWidget();
            const int count = makeInstrument(s.instrument).strings();
            ASSERT_EQ(page->stringsShown(), count);
            for (int stringNo = 1; stringNo <= count; ++stringNo) {
                const QCheckBox* box = page->stringBox(stringNo);
                SCOPED_TRACE(box->text().toStdString());
                ASSERT_TRUE(box->isVisible());
                EXPECT_GE(box->width(), box->sizeHint().width());
                const QRect inGroup(box->mapTo(group, QPoint(0, 0)), box->size());
                EXPECT_TRUE(group->rect().adjusted(1, 1, -1, -1).contains(inGroup));
                for (int other = stringNo + 1; other <= count; ++other)
                    EXPECT_FALSE(box->geometry().intersects(page->stringBox(other)->geometry()))
                        << "runs into " << page->stringBox(other)->text().toStdString();
            }
        }
    }
}

} // namespace
