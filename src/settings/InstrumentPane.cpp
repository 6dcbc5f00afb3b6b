#include "settings/InstrumentPane.h"

#include "model/InstrumentPresets.h"
#include "settings/NoteSpin.h"
#include "settings/StringNames.h"
#include "views/InstrumentNames.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace kelvaro {

namespace {

std::size_t at(int stringNo) {
    return static_cast<std::size_t>(stringNo - 1);
}

// A new lowest string: a fourth below the one above it, as most necks go on.
constexpr int NewStringStep = 5;

} // namespace

InstrumentPane::InstrumentPane(QWidget* parent) : ChoicesPane(parent) {
    setObjectName(QStringLiteral("instrumentPane"));
    createInstrumentGroup();
    createTuningGroup();
    layout()->addStretch();
    connectEdits();
    nameNotes(NoteNameStyle::English);
    showInstrument(Instrument::standardGuitar());
}

int InstrumentPane::customIndex() const {
    return static_cast<int>(instrumentPresets().size());
}

// The list on a row of its own: its entries carry their tunings and are
// wider than a caption beside them would leave room for.
void InstrumentPane::createInstrumentGroup() {
    QGroupBox* group = addGroup("instrumentGroup", tr("Instrument"));
    // The entries are long in some languages: the list takes the group's
    // whole width but for a narrower margin than the other groups'.
    group->layout()->setContentsMargins(6, 16, 6, 10);
    auto* caption = new QLabel(tr("Instrument or tuning"), group);
    caption->setObjectName(QStringLiteral("presetLabel"));
    m_presets = new QComboBox(group);
    m_presets->setObjectName(QStringLiteral("presetList"));
    m_presets->setAccessibleName(caption->text());
    m_presets->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_presets->setMinimumContentsLength(16);
    caption->setBuddy(m_presets);
    group->layout()->addWidget(caption);
    group->layout()->addWidget(m_presets);

    auto* row = new QWidget(group);
    auto* form = new QFormLayout(row);
    form->setContentsMargins(0, 4, 0, 0);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    const auto spin = [&](const char* name, const QString& label) {
        auto* edit = new QSpinBox(row);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setAccelerated(false);
        edit->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
        auto* text = new QLabel(label, row);
        text->setBuddy(edit);
        edit->setAccessibleName(label);
        form->addRow(text, edit);
        return edit;
    };
    m_frets = spin("fretsEdit", tr("Frets"));
    m_frets->setRange(Instrument::MinFrets, Instrument::MaxFrets);
    m_frets->setToolTip(tr("The highest fret of your neck."));
    m_capo = spin("capoEdit", tr("Capo at fret"));
    m_capo->setRange(0, Instrument::MaxCapo);
    m_capo->setSpecialValueText(tr("No capo"));
    m_capo->setToolTip(tr("With a capo on, its fret is played as the open string and nothing "
                          "below it is asked."));
    group->layout()->addWidget(row);
}

// Strings 1 to 4 in the first column, 5 to 8 in the second.
void InstrumentPane::createTuningGroup() {
    QGroupBox* group = addGroup("tuningGroup", tr("Open strings"));
    auto* countRow = new QWidget(group);
    auto* form = new QFormLayout(countRow);
    form->setContentsMargins(0, 0, 0, 0);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_stringCount = new QSpinBox(countRow);
    m_stringCount->setObjectName(QStringLiteral("stringCountEdit"));
    m_stringCount->setRange(Instrument::MinStrings, Instrument::MaxStrings);
    m_stringCount->setAccelerated(false);
    auto* countLabel = new QLabel(tr("Strings"), countRow);
    countLabel->setBuddy(m_stringCount);
    m_stringCount->setAccessibleName(tr("Strings"));
    form->addRow(countLabel, m_stringCount);
    group->layout()->addWidget(countRow);

    auto* rows = new QWidget(group);
    rows->setObjectName(QStringLiteral("openNoteRows"));
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(5);
    constexpr int RowsPerColumn = Instrument::MaxStrings / 2;
    for (int stringNo = 1; stringNo <= Instrument::MaxStrings; ++stringNo) {
        auto* edit = new NoteSpin(rows);
        edit->setObjectName(QStringLiteral("string%1NoteEdit").arg(stringNo));
        auto* label = new QLabel(tr("String %1").arg(stringNo), rows);
        label->setBuddy(edit);
        edit->setAccessibleName(tr("String %1, open note").arg(stringNo));
        const int row = (stringNo - 1) % RowsPerColumn;
        const int column = (stringNo - 1) / RowsPerColumn * 2;
        grid->addWidget(label, row, column);
        grid->addWidget(edit, row, column + 1);
        m_openNotes[at(stringNo)] = edit;
        m_openNoteLabels[at(stringNo)] = label;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    group->layout()->addWidget(rows);
    auto* note = new QLabel(tr("String 1 is the highest-sounding string. Choose “Custom "
                               "tuning” to tune the strings your own way."),
                            group);
    note->setObjectName(QStringLiteral("tuningNote"));
    note->setWordWrap(true);
    group->layout()->addWidget(note);
}

// Every control reports the user's changes once, after the pane has made
// the others follow.
void InstrumentPane::connectEdits() {
    connect(m_presets, &QComboBox::activated, this, [this] {
        pickPreset();
        report();
    });
    connect(m_stringCount, &QSpinBox::valueChanged, this, [this] {
        if (m_writing)
            return;
        changeStringCount();
        report();
    });
    for (NoteSpin* edit : m_openNotes)
        connect(edit, &QSpinBox::valueChanged, this, [this] {
            if (!m_writing)
                report();
        });
    connect(m_frets, &QSpinBox::valueChanged, this, [this] {
        if (m_writing)
            return;
        limitCapo();
        report();
    });
    connect(m_capo, &QSpinBox::valueChanged, this, [this] {
        if (!m_writing)
            report();
    });
}

void InstrumentPane::report() {
    Q_EMIT edited();
}

void InstrumentPane::showChoices(const Settings& settings) {
    const QScopedValueRollback writing(m_writing, true);
    nameNotes(settings.display.noteNames);
    const Instrument instrument = makeInstrument(settings.instrument);
    const auto presets = instrumentPresets();
    const auto preset =
        std::find_if(presets.begin(), presets.end(),
                     [&](const InstrumentPreset& p) { return p.keyword == instrument.preset; });
    m_presets->setCurrentIndex(preset == presets.end()
                                   ? customIndex()
                                   : static_cast<int>(std::distance(presets.begin(), preset)));
    showInstrument(instrument);
}

void InstrumentPane::readChoices(Settings& settings) const {
    settings.instrument = choice();
}

InstrumentChoice InstrumentPane::choice() const {
    InstrumentChoice chosen;
    const int index = m_presets->currentIndex();
    if (index >= 0 && index < customIndex()) {
        chosen.preset = std::string(instrumentPresets()[static_cast<std::size_t>(index)].keyword);
    } else {
        chosen.preset = std::string(CustomPreset);
        for (int stringNo = 1; stringNo <= m_stringCount->value(); ++stringNo)
            chosen.customStrings.push_back(m_openNotes[at(stringNo)]->value());
    }
    // Frets equal to the instrument's own are no choice of their own: a
    // preset picked later brings its own.
    const int ownFrets = makeInstrument(chosen).frets;
    chosen.frets = m_frets->value() == ownFrets ? 0 : m_frets->value();
    chosen.capo = m_capo->value();
    return chosen;
}

// The controls show an instrument: its strings, its frets and its capo.
void InstrumentPane::showInstrument(const Instrument& instrument) {
    const QScopedValueRollback writing(m_writing, true);
    m_stringCount->setValue(instrument.strings());
    for (int stringNo = 1; stringNo <= instrument.strings(); ++stringNo)
        m_openNotes[at(stringNo)]->setValue(instrument.openMidiOf(stringNo));
    showStringCount(instrument.strings());
    m_frets->setValue(instrument.frets);
    limitCapo();
    m_capo->setValue(instrument.capo);
    const bool custom = m_presets->currentIndex() == customIndex();
    m_stringCount->setEnabled(custom);
    for (NoteSpin* edit : m_openNotes)
        edit->setEnabled(custom);
}

void InstrumentPane::showStringCount(int count) {
    for (int stringNo = 1; stringNo <= Instrument::MaxStrings; ++stringNo) {
        m_openNotes[at(stringNo)]->setVisible(stringNo <= count);
        m_openNoteLabels[at(stringNo)]->setVisible(stringNo <= count);
    }
}

// A preset brings its own strings and frets; the capo stays where it is
// if the new neck has room for it. "Custom tuning" starts from the strings
// shown.
void InstrumentPane::pickPreset() {
    const int index = m_presets->currentIndex();
    if (index == customIndex()) {
        const QScopedValueRollback writing(m_writing, true);
        m_stringCount->setEnabled(true);
        for (NoteSpin* edit : m_openNotes)
            edit->setEnabled(true);
        return;
    }
    Instrument instrument = presetInstrument(instrumentPresets()[static_cast<std::size_t>(index)]);
    instrument.capo = std::min(m_capo->value(), instrument.frets - 1);
    showInstrument(instrument);
}

// A string added below the lowest one starts a fourth lower; a string
// taken away is the lowest.
void InstrumentPane::changeStringCount() {
    const QScopedValueRollback writing(m_writing, true);
    const int count = m_stringCount->value();
    for (int stringNo = 2; stringNo <= count; ++stringNo) {
        if (m_openNotes[at(stringNo)]->isVisibleTo(this))
            continue;
        NoteSpin* above = m_openNotes[at(stringNo - 1)];
        NoteSpin* edit = m_openNotes[at(stringNo)];
        edit->setValue(std::max(edit->minimum(), above->value() - NewStringStep));
    }
    showStringCount(count);
}

// A capo stands below the last fret.
void InstrumentPane::limitCapo() {
    const QScopedValueRollback writing(m_writing, true);
    m_capo->setMaximum(std::min(Instrument::MaxCapo, m_frets->value() - 1));
}

// Each entry with its open strings from the last string to string 1, as a
// tuning is said ("E A D G B E", a ukulele's "G C E A").
void InstrumentPane::nameNotes(NoteNameStyle style) {
    if (style == m_style && m_presets->count() > 0)
        return;
    m_style = style;
    const auto presets = instrumentPresets();
    if (m_presets->count() == 0) {
        for (std::size_t i = 0; i < presets.size(); ++i)
            m_presets->addItem(QString());
        m_presets->addItem(InstrumentNames::customTuning());
    }
    for (std::size_t i = 0; i < presets.size(); ++i) {
        const InstrumentPreset& preset = presets[i];
        QStringList names = openStringNames(
            std::vector<int>(preset.openMidi.begin(), preset.openMidi.end()), style);
        std::reverse(names.begin(), names.end());
        m_presets->setItemText(
            static_cast<int>(i),
            tr("%1 (%2)").arg(InstrumentNames::preset(preset.keyword), names.join(u' ')));
    }
    for (NoteSpin* edit : m_openNotes)
        edit->setNameStyle(style);
}

} // namespace kelvaro
