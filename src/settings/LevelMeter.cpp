#include "settings/LevelMeter.h"

#include "views/ProgramLook.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelvaro {

LevelMeter::LevelMeter(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(tr("Input level"));
}

void LevelMeter::setLevel(double dbfs) {
    if (dbfs == m_level)
        return;
    m_level = dbfs;
    update();
}

void LevelMeter::setThreshold(double dbfs) {
    if (dbfs == m_threshold)
        return;
    m_threshold = dbfs;
    update();
}

void LevelMeter::setNoiseFloor(std::optional<double> dbfs) {
    if (dbfs == m_noiseFloor)
        return;
    m_noiseFloor = dbfs;
    update();
}

QRect LevelMeter::barRect() const {
    return rect().adjusted(1, 1, -1, -1);
}

int LevelMeter::reach(double dbfs) const {
    if (!(dbfs > FloorDb)) // NaN too
        return 0;
    const double part = std::min(1.0, (dbfs - FloorDb) / -FloorDb);
    return static_cast<int>(std::lround(part * barRect().width()));
}

QSize LevelMeter::sizeHint() const {
    return {240, 14};
}

QSize LevelMeter::minimumSizeHint() const {
    return {80, 10};
}

// In the program's look: a style sheet on the dialog gives a plain widget
// the application's palette, not the dialog's.
void LevelMeter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect bar = barRect();
    painter.fillRect(bar, ProgramLook::field());
    const bool open = m_level >= m_threshold;
    const QColor fill = open ? QColor(60, 170, 80) : ProgramLook::line();
    painter.fillRect(QRect(bar.left(), bar.top(), reach(m_level), bar.height()), fill);
    painter.setPen(ProgramLook::text());
    // The room's level as a band along the bar's foot: the gate's mark
    // belongs well to its right.
    if (m_noiseFloor) {
        const int foot = std::max(2, bar.height() / 4);
        painter.fillRect(QRect(bar.left(), bar.bottom() - foot + 1, reach(*m_noiseFloor), foot),
                         QColor(200, 140, 40));
    }
    const int mark = bar.left() + reach(m_threshold);
    painter.drawLine(mark, rect().top(), mark, rect().bottom());
    painter.setPen(ProgramLook::line());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace kelvaro
