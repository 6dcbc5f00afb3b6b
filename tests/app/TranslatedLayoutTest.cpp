// In German and Spanish, often a third longer than English, every text of
// the preferences shows whole: no control runs past its box or into its
// neighbour, no caption is wider than its control, no list entry wider
// than its list.
#include "WindowFixture.h"
#include "app/PreferencesController.h"
#include "app/ProgramTranslation.h"
#include "settings/PreferencesDialog.h"
#include "settings/PreferencesPage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTranslator>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

QString nameOf(const QWidget* widget) {
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()),
                                       widget->objectName());
}

// The width a list needs for its widest entry, frame and arrow included.
int neededWidth(const QComboBox* list) {
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(list);
    return list->style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option,
                           QSize(widest, list->fontMetrics().height()), list)
        .width();
}

// Every way a text of top's visible widgets is cut off, one line each.
QStringList cutOffs(QWidget* top) {
    QStringList found;
    const QList<QWidget*> widgets = top->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(top) || widget->isWindow())
            continue;
        const QString name = nameOf(widget);
        QWidget* parent = widget->parentWidget();
        if (!parent->rect().contains(widget->geometry()))
            found << name + QStringLiteral(" runs past ") + nameOf(parent);
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            const bool fits = label->wordWrap()
                                  ? label->heightForWidth(label->width()) <= label->height()
                                  : label->sizeHint().width() <= label->width();
            if (!fits)
                found << name + QStringLiteral(" cuts \"%1\"").arg(label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                   button && !button->text().isEmpty()) {
            if (button->sizeHint().width() > button->width())
                found << name + QStringLiteral(" cuts \"%1\"").arg(button->text());
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            if (neededWidth(list) > list->width())
                found << name + QStringLiteral(" is too narrow for its entries");
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            if (group->fontMetrics().horizontalAdvance(group->title()) + 16 > group->width())
                found << name + QStringLiteral(" cuts its title");
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            if (tabs->sizeHint().width() > tabs->width())
                found << name + QStringLiteral(" cuts its tabs");
        }
        // Captioned neighbours must not overlap: a checkbox over the next
        // one's box hides part of its text.
        if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLabel*>(widget))
            for (QObject* other : parent->children()) {
                auto* sibling = qobject_cast<QWidget*>(other);
                if (sibling && sibling != widget && sibling->isVisibleTo(top) &&
                    (qobject_cast<QAbstractButton*>(sibling) || qobject_cast<QLabel*>(sibling)) &&
                    widget->geometry().intersects(sibling->geometry()) && widget < sibling &&
                    widget->objectName() != QLatin1String("okArea"))
                    found << name + QStringLiteral(" overlaps ") + nameOf(sibling);
            }
    }
    return found;
}

class TranslatedLayoutTest : public WindowFixture,
                             public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        if (*GetParam())
            translateWith(QString::fromLatin1(GetParam()));
        openWindowWithoutBriefing();
    }
};

TEST_P(TranslatedLayoutTest, EveryPreferencesTabShowsItsTextsWhole) {
    window->preferences().openDialog();
    PreferencesDialog& preferences = window->preferences().dialog();
    QTabBar* tabs = preferences.page()->tabBar();
    for (int i = 0; i < tabs->count(); ++i) {
        SCOPED_TRACE(tabs->tabText(i).toStdString());
        tabs->setCurrentIndex(i);
        // Each drill type's description in turn on the first tab.
        const int types = i == 0 ? preferences.page()->drillTypeList()->count() : 1;
        for (int type = 0; type < types; ++type) {
            if (i == 0)
                preferences.page()->drillTypeList()->setCurrentIndex(type);
            for (const QString& cut : cutOffs(&preferences))
                ADD_FAILURE() << cut.toStdString();
        }
    }
    preferences.reject();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TranslatedLayoutTest,
    ::testing::Values("", ":/i18n/kelvaro_de.qm", ":/i18n/kelvaro_es.qm"), [](const auto& info) {
        return std::string(info.index == 0 ? "English" : info.index == 1 ? "German" : "Spanish");
    });

} // namespace
