/*
 * Builds the groups, check boxes and captioned lists that a preferences page is made of, stacked
 * in one vertical layout. A derived page calls addGroup first and passes the result to addCheckBox
 * or addList, which put their control into that group's own layout. Both connect only signals of
 * user actions to edited(), so filling the controls from code reports nothing.
 */
#include "settings/ChoicesPane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace kelvaro {

ChoicesPane::ChoicesPane(QWidget* parent) : QWidget(parent) {
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(12);
}

QGroupBox* ChoicesPane::addGroup(const char* name, const QString& title) {
    auto* group = new QGroupBox(title, this);
    group->setObjectName(QString::fromLatin1(name));
    // addCheckBox and addList reach this layout through group->layout(), so it must be set before
    // either is called with the group.
    auto* rows = new QVBoxLayout(group);
    rows->setContentsMargins(12, 16, 12, 10);
    rows->setSpacing(7);
    m_layout->addWidget(group);
    return group;
}

QCheckBox* ChoicesPane::addCheckBox(QGroupBox* group, const char* name, const QString& text,
                                    const QString& toolTip) {
    auto* box = new QCheckBox(text, group);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(toolTip);
    group->layout()->addWidget(box);
    // The user's clicks only (as the lists' activations): showing choices
    // that check or clear a box is not an edit.
    connect(box, &QCheckBox::clicked, this, &ChoicesPane::edited);
    return box;
}

// Connects nothing, being static: a caller that uses it directly must connect the list itself if
// its picks are to reach edited().
QComboBox* ChoicesPane::addCaptionedList(QFormLayout* form, QWidget* parent, const char* name,
                                         const QString& label) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    auto* caption = new QLabel(label, parent);
    caption->setBuddy(list);
    list->setAccessibleName(QString(label).remove(u'&')); // the caption without its mnemonic
    form->addRow(caption, list);
    return list;
}

// Lists report the user's picks only, never a value being shown.
QComboBox* ChoicesPane::addList(QGroupBox* group, const char* name, const QString& label,
                                const QStringList& entries) {
    auto* row = new QWidget(group);
    auto* form = new QFormLayout(row);
    form->setContentsMargins(0, 2, 0, 0);
    QComboBox* list = addCaptionedList(form, row, name, label);
    list->addItems(entries);
    group->layout()->addWidget(row);
    // activated also fires when the user picks the entry already shown, so edited() does not prove
    // that a value differs.
    connect(list, &QComboBox::activated, this, &ChoicesPane::edited);
    return list;
}

} // namespace kelvaro
