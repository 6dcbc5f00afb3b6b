#include "views/ProgramLook.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kelvaro {

const QColor& ProgramLook::window() {
    static const QColor colour(28, 24, 21);
    return colour;
}

const QColor& ProgramLook::surface() {
    static const QColor colour(40, 33, 28);
    return colour;
}

const QColor& ProgramLook::field() {
    static const QColor colour(16, 13, 11);
    return colour;
}

const QColor& ProgramLook::text() {
    static const QColor colour(240, 235, 227);
    return colour;
}

const QColor& ProgramLook::quietText() {
    static const QColor colour(201, 191, 178);
    return colour;
}

// Dim enough to read as off, still legible for what it says.
const QColor& ProgramLook::disabledText() {
    static const QColor colour(128, 120, 111);
    return colour;
}

// The amber of the main window's frames and buttons.
const QColor& ProgramLook::accent() {
    static const QColor colour(192, 107, 1);
    return colour;
}

const QColor& ProgramLook::accentText() {
    static const QColor colour(242, 169, 59);
    return colour;
}

// White on the amber falls short of a readable contrast; near-black does not.
const QColor& ProgramLook::onAccent() {
    static const QColor colour(18, 10, 0);
    return colour;
}

const QColor& ProgramLook::line() {
    static const QColor colour(96, 84, 74);
    return colour;
}

QPalette ProgramLook::palette() {
    QPalette pal;
    const auto both = [&pal](QPalette::ColorRole role, const QColor& colour) {
        pal.setColor(QPalette::Active, role, colour);
        pal.setColor(QPalette::Inactive, role, colour);
    };
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Window, window());
        pal.setColor(group, QPalette::Base, field());
        pal.setColor(group, QPalette::AlternateBase, surface());
        pal.setColor(group, QPalette::Button, surface());
        pal.setColor(group, QPalette::ToolTipBase, field());
        pal.setColor(group, QPalette::Highlight, accent());
        pal.setColor(group, QPalette::HighlightedText, onAccent());
        pal.setColor(group, QPalette::Link, accentText());
        pal.setColor(group, QPalette::LinkVisited, accentText());
        pal.setColor(group, QPalette::Light, line().lighter(150));
        pal.setColor(group, QPalette::Midlight, line().lighter(120));
        pal.setColor(group, QPalette::Mid, line());
        pal.setColor(group, QPalette::Dark, field());
        pal.setColor(group, QPalette::Shadow, Qt::black);
        pal.setColor(group, QPalette::PlaceholderText, disabledText());
    }
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::ToolTipText, QPalette::BrightText})
        both(role, text());
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::ToolTipText, QPalette::BrightText})
        pal.setColor(QPalette::Disabled, role, disabledText());
    pal.setColor(QPalette::Disabled, QPalette::Highlight, line());
    return pal;
}

// The windows the look reaches; the main window draws itself from its
// pictures, and a rule for every QLabel or QPushButton would reach its
// widgets too.
const QStringList& ProgramLook::scopes() {
    static const QStringList names{QStringLiteral("QDialog"),
                                   QStringLiteral("kelvaro--ProgressWindow")};
    return names;
}

// Controls keep the style's own shapes where the palette is enough (check
// marks, arrows, slider handles, backgrounds, label colours); the sheet adds
// the room around them, the focus ring on every control that takes the
// keyboard, and tabs drawn as tabs. The disabled rules come after the focus
// rules so that a disabled control never looks active.
QString ProgramLook::styleSheet(double scale) {
    struct Rule {
        const char* selectors;
        const char* body;
    };
    static constexpr Rule rules[] = {
        // A widget the sheet reaches no longer inherits its parent's font,
        // so the dialogs' font is given here, to each of their widgets.
        {"*", "font-family: \"Liberation Sans\"; font-size: 11px;"},
        {"QGroupBox", "background: %2; border: 1px solid %10; border-radius: 5px;"
                      " margin-top: 7px; padding: 8px 6px 6px 6px;"},
        {"QGroupBox::title", "subcontrol-origin: margin; subcontrol-position: top left;"
                             " left: 10px; padding: 0 4px; color: %8; background: %1;"},
        // A label's colour is given, not left to the palette: a message box
        // gives its text label a palette of its own, black.
        {"QLabel", "color: %4;"},
        {"QLabel#descriptionLabel", "color: %5;"},
        {"QLabel#okNote", "color: %8;"},
        // What the history cannot do is a warning, in the amber of one.
        {"QLabel#historyNotice", "color: %8;"},
        {"QTabBar::tab", "background: %1; color: %5; border: 1px solid %10; border-bottom: none;"
                         " border-top-left-radius: 5px; border-top-right-radius: 5px;"
                         " padding: 5px 9px; margin-right: 2px; margin-top: 3px;"},
        {"QTabBar::tab:hover", "color: %4;"},
        {"QTabBar::tab:selected",
         "background: %2; color: %8; border-top: 2px solid %7; margin-top: 0;"},
        {"QTabBar::tab:focus", "border: 2px solid %7; border-bottom: none;"},
        {"QPushButton",
         "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %10, stop:1 %2);"
         " color: %4; border: 1px solid %10; border-radius: 4px; padding: 4px 12px;"},
        {"QPushButton:hover", "border-color: %7;"},
        {"QPushButton:pressed", "background: %3;"},
        {"QPushButton:focus", "border: 2px solid %7; padding: 3px 11px;"},
        {"QPushButton:disabled", "color: %6; background: %1; border: 1px solid %2;"},
        // The room between the box and its text is the style's own: the
        // tick must never reach the first letter.
        {"QCheckBox, QRadioButton",
         "spacing: 4px; padding: 0; border: 1px solid transparent; border-radius: 3px;"},
        {"QCheckBox:focus, QRadioButton:focus", "border-color: %7;"},
        // The style's own size, given so that it grows with the scale.
        {"QCheckBox::indicator, QRadioButton::indicator", "width: 13px; height: 13px;"},
        {"QComboBox, QSpinBox, QLineEdit",
         "background: %3; color: %4; border: 1px solid %10; border-radius: 4px;"
         " padding: 2px 6px; selection-background-color: %7; selection-color: %9;"},
        // A list opens below its box as a plain list, every entry in view:
        // the menu-like popup laid over the current entry measures itself
        // without the sheet's frame and hides the last entry behind a
        // scroll arrow.
        {"QComboBox", "combobox-popup: 0;"},
        {"QComboBox QAbstractItemView::item", "min-height: 20px; padding: 0 4px;"},
        {"QComboBox:hover, QSpinBox:hover, QLineEdit:hover", "border-color: %5;"},
        {"QComboBox:focus, QSpinBox:focus, QLineEdit:focus",
         "border: 2px solid %7; padding: 1px 5px;"},
        {"QComboBox:disabled, QSpinBox:disabled, QLineEdit:disabled",
         "color: %6; background: %1; border-color: %2;"},
        {"QComboBox QAbstractItemView", "background: %3; color: %4; border: 1px solid %7;"
                                        " selection-background-color: %7; selection-color: %9;"},
        {"QSlider", "padding: 2px; border: 1px solid transparent; border-radius: 3px;"},
        {"QSlider:focus", "border-color: %7;"},
        {"QAbstractScrollArea", "border: 1px solid %10;"},
        {"QAbstractScrollArea:focus", "border: 2px solid %7;"},
        {"QHeaderView::section",
         "background: %2; color: %5; border: none; border-right: 1px solid %10;"
         " border-bottom: 1px solid %10; padding: 3px 6px;"},
        {"QTableView", "gridline-color: %10; alternate-background-color: %2;"},
    };
    QString sheet = QStringLiteral(
        "QDialog, kelvaro--ProgressWindow { font-family: \"Liberation Sans\"; font-size: 11px; }\n"
        "QToolTip { background: %3; color: %4; border: 1px solid %7;"
        " padding: 4px 6px; }\n");
    for (const Rule& rule : rules) {
        QStringList scoped;
        for (const QString& scope : scopes())
            for (const QString& selector : QString::fromLatin1(rule.selectors).split(u','))
                scoped += scope + u' ' + selector.trimmed();
        sheet += scoped.join(QStringLiteral(", ")) + QStringLiteral(" { ") +
                 QString::fromLatin1(rule.body) + QStringLiteral(" }\n");
    }
    sheet = sheet.arg(window().name(), surface().name(), field().name(), text().name(),
                      quietText().name(), disabledText().name(), accent().name(),
                      accentText().name(), onAccent().name(), line().name());
    if (scale == 1.0)
        return sheet;
    // Every length of the sheet (fonts, room, frames) at the scale.
    static const QRegularExpression length(QStringLiteral("(\\d+)px"));
    QString scaled;
    qsizetype from = 0;
    for (auto it = length.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        scaled += QStringView(sheet).mid(from, match.capturedStart() - from);
        const int design = match.captured(1).toInt();
        scaled += QString::number(std::max(design > 0 ? 1 : 0, int(std::lround(design * scale)))) +
                  QStringLiteral("px");
        from = match.capturedEnd();
    }
    scaled += QStringView(sheet).mid(from);
    return scaled;
}

// One sheet, made once and shared by every window it is set on. A widget
// the sheet polishes keeps the palette it had at that moment as its own,
// and one polished before the window had the look (a message box's
// label, a list's viewport) would keep the style's light one: the
// palette is given to every widget of the window, after the sheet.
void ProgramLook::applyTo(QWidget& window, double scale) {
    static const QString designSheet = styleSheet();
    const QPalette look = palette();
    window.setPalette(look);
    window.setStyleSheet(scale == 1.0 ? designSheet : styleSheet(scale));
    for (QWidget* child : window.findChildren<QWidget*>())
        child->setPalette(look);
    // The list's own delegate ignores the sheet's room around an entry.
    for (QComboBox* list : window.findChildren<QComboBox*>())
        if (!qobject_cast<QStyledItemDelegate*>(list->itemDelegate()))
            list->setItemDelegate(new QStyledItemDelegate(list));
}

} // namespace kelvaro
