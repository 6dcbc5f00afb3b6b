#pragma once

#include <QWidget>

namespace kelvaro {

// The black client area of the main window. Presses on its own surface move
// the window, except in the 20-pixel strips along the right and bottom
// edges, which resize it; the size cursor shows in the corner square.
class ClientSurface : public QWidget {
    Q_OBJECT
public:
    static constexpr int EdgeStrip = 20;

    explicit ClientSurface(QWidget* parent = nullptr);

    bool inResizeStrip(QPoint pos) const;
    bool inCornerSquare(QPoint pos) const;

Q_SIGNALS:
    void movePressed(QPoint globalPos);
    void resizePressed(QPoint globalPos);
    void resized(QSize size);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace kelvaro
