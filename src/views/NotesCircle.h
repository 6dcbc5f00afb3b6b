#pragma once

#include <QWidget>

#include <array>

class QLabel;

namespace kelvaro {

class PictureButton;

// The circle of twelve note-name buttons on its background picture. A
// button reports its tag (1 = C .. 12 = B, clockwise from the top); presses
// on the background are reported so the main window can drag the panel.
class NotesCircle : public QWidget {
    Q_OBJECT
public:
    static constexpr int Side = 174;

    explicit NotesCircle(QWidget* parent = nullptr);

    PictureButton* button(int tag) const; // 1..12
    QLabel* background() const { return m_background; }

Q_SIGNALS:
    void noteClicked(int tag);
    // Pointer events on the background, in the panel's own pixels.
    void backgroundPressed(QPoint localPos);
    void backgroundMoved(QPoint localPos);
    void backgroundReleased();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_background = nullptr;
    std::array<PictureButton*, 12> m_buttons{};
};

} // namespace kelvaro
