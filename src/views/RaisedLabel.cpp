#include "views/RaisedLabel.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace kelvaro {

namespace {
constexpr int Margin = 1;
} // namespace

RaisedLabel::RaisedLabel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void RaisedLabel::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    layoutText();
}

void RaisedLabel::setAltitude(int altitude) {
    m_altitude = std::max(0, altitude);
    layoutText();
}

void RaisedLabel::setBorderColour(const QColor& colour) {
    m_border = colour;
    update();
}

void RaisedLabel::setFrontColour(const QColor& colour) {
    m_front = colour;
    update();
}

void RaisedLabel::setDesignSize(QSize size) {
    m_designSize = size;
    layoutText();
}

void RaisedLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        layoutText();
    QWidget::changeEvent(event);
}

// An empty label has no letters to fit and keeps its design size without
// asking for its font, which would otherwise be looked up and loaded at
// start-up for nothing.
void RaisedLabel::layoutText() {
    m_face = QPainterPath();
    if (m_text.isEmpty()) {
        resize(m_designSize.expandedTo(QSize(m_altitude + Margin + 1, m_altitude + 2 * Margin)));
        update();
        return;
    }
    const QFontMetricsF metrics(font());
    m_face.addText(QPointF(Margin, Margin + metrics.ascent()), font(), m_text);
    const QRectF ink = m_face.boundingRect();
    const int width =
        static_cast<int>(std::ceil(std::max(ink.right(), 0.0))) + m_altitude + Margin + 1;
    const int height = static_cast<int>(std::ceil(metrics.height())) + m_altitude + 2 * Margin;
    resize(std::max(width, m_designSize.width()), std::max(height, m_designSize.height()));
    update();
}

void RaisedLabel::paintEvent(QPaintEvent*) {
    if (m_face.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The sides: the letters repeated at every depth, deepest first.
    for (int depth = m_altitude; depth >= 1; --depth) {
        p.setBrush(m_border.darker(100 + 12 * depth));
        p.drawPath(m_face.translated(depth, depth));
    }
    // The face, edged by a 1-pixel border.
    p.setBrush(m_front);
    p.setPen(QPen(m_border, 1.0));
    p.drawPath(m_face);
}

void RaisedLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}
void RaisedLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
void RaisedLabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace kelvaro
