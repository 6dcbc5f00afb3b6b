#pragma once

#include <QColor>
#include <QPainterPath>
#include <QWidget>

namespace kelvaro {

// Text drawn as a raised block: the letters' face in the front colour,
// lifted `altitude` pixels above their sides, which are drawn in the border
// colour towards the lower right, on a transparent ground. The label grows to fit its text and
// never shrinks below its design size. It swallows pointer input over its rectangle.
class RaisedLabel : public QWidget {
    Q_OBJECT
public:
    explicit RaisedLabel(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    void setAltitude(int altitude);
    int altitude() const { return m_altitude; }
    void setBorderColour(const QColor& colour);
    void setFrontColour(const QColor& colour);
    QColor borderColour() const { return m_border; }
    QColor frontColour() const { return m_front; }
    void setDesignSize(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void layoutText();

    QString m_text;
    int m_altitude = 3;
    QColor m_border = QColor(128, 128, 128);
    QColor m_front = QColor(192, 192, 192);
    QSize m_designSize;
    QPainterPath m_face; // the letters at their place in the label
};

} // namespace kelvaro
