#pragma once

#include <QLabel>
#include <QSize>

class QTextDocument;

namespace kelvaro {

// A word-wrapped label whose text flows around a corner of it kept clear,
// bottom right, where its window has something of its own (the info
// dialog's "OK"). Lines beside that corner are narrower; the rest use the
// whole width. Plain and rich text alike.
class FlowedLabel : public QLabel {
    Q_OBJECT
public:
    explicit FlowedLabel(QWidget* parent = nullptr);

    void setClearCorner(QSize corner);
    QSize clearCorner() const { return m_corner; }
    // The height the text takes when laid out around the corner.
    int textHeight() const;
    // Whether the whole text shows.
    bool fits() const { return textHeight() <= height(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the text out into document, line by line; returns its height.
    qreal layOut(QTextDocument& document) const;

    QSize m_corner;
};

} // namespace kelvaro
