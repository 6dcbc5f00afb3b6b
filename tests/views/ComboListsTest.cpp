// A drop-down list with the program's look opens with every entry in view:
// no entry behind a scroll arrow or past the list's foot.
#include "views/ProgramLook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// The entries the open list shows whole.
int entriesInView(QComboBox& list) {
    QAbstractItemView* view = list.view();
    int shown = 0;
    for (int row = 0; row < list.count(); ++row)
        shown += view->viewport()->rect().contains(view->visualRect(list.model()->index(row, 0)));
    return shown;
}

// Scroll arrows the popup shows above or below its entries.
int scrollArrows(QComboBox& list) {
    int arrows = 0;
    for (QWidget* part : list.view()->window()->findChildren<QWidget*>())
        arrows += part->isVisible() &&
                  QLatin1String(part->metaObject()->className()) == "QComboBoxPrivateScroller";
    return arrows;
}

TEST(ComboListsTest, EveryEntryShowsWhenTheListOpens) {
    const struct {
        const char* name;
        int entries;
        int current;
    } cases[] = {
        {"six drill types, the second chosen", 6, 1},
        {"six drill types, the last chosen", 6, 5},
        {"nine ranges, the first chosen", 9, 0},
        {"three modes, the last chosen", 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* list = new QComboBox;
        for (int i = 0; i < c.entries; ++i)
            list->addItem(QStringLiteral("Entry number %1").arg(i + 1));
        layout->addWidget(list);
        layout->addStretch();
        ProgramLook::applyTo(dialog);
        list->setCurrentIndex(c.current);
        dialog.setGeometry(200, 150, 300, 200);
        dialog.show();
        list->showPopup();
        EXPECT_EQ(entriesInView(*list), c.entries);
        EXPECT_EQ(scrollArrows(*list), 0);
        EXPECT_EQ(list->view()->verticalScrollBar()->maximum(), 0);
        // The list opens under its box, not over it.
        EXPECT_GE(list->view()->window()->geometry().top(),
                  list->mapToGlobal(QPoint(0, list->height())).y() - 1);
        list->hidePopup();
    }
}

} // namespace
