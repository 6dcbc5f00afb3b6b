#pragma once

#include <QWidget>

namespace kelvaro {

// The fretboard picture. (Filled in by the fretboard view work.)
class FretboardView : public QWidget {
    Q_OBJECT
public:
    explicit FretboardView(QWidget* parent = nullptr);

Q_SIGNALS:
    // A press that hit no string-and-fret position: the window moves.
    void emptyPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace kelvaro
