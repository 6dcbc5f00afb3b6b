#pragma once

#include "model/Instrument.h"
#include "model/Skin.h"
#include "views/NeckLook.h"
#include "views/PictureButton.h"
#include "views/PredrawnLabel.h"

#include <QWidget>

#include <optional>

namespace kelvaro {

class PictureButton;

// The home-made title bar: logo, web link, progress and preferences buttons, skin switch,
// minimise, maximise and close. It reports what the user did; the main window acts.
class TitleBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int Height = 51;

    explicit TitleBar(QWidget* parent = nullptr);

    // Everything drawn at the main window's UI scale: the height (Height at
    // scale 1), the pictures and their places.
    void setScale(double scale);
    double scale() const { return m_scale; }

    PictureButton* progressButton() const { return m_progress; }
    PictureButton* preferencesButton() const { return m_preferences; }
    PictureButton* skinButton() const { return m_skin; }
    // The skin switch shows, and its tool tip says, what a click changes
    // to: the other guitar for a six-string guitar, the other fingerboard
    // for a drawn neck. A fingerboard's wood takes a few milliseconds to
    // paint, which the first frame does without: before the bar has
    // painted, it comes on the event loop's next pass after that.
    void showSkinSwitch(const Instrument& instrument, const Skin& current);
    PictureButton* minimiseButton() const { return m_minimise; }
    PictureButton* maximiseButton() const { return m_maximise; }
    PictureButton* closeButton() const { return m_close; }
    QWidget* logo() const { return m_logo; }
    PredrawnLabel* link() const { return m_link; }

Q_SIGNALS:
    void movePressed(QPoint globalPos); // a left press that may start a move
    void minimiseClicked();
    void maximiseToggled();
    void closeClicked();
    void linkClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeButtons();
    void showSwatch();

    double m_scale = 1.0;
    PictureButton* m_logo = nullptr;
    PredrawnLabel* m_link = nullptr;
    PictureButton* m_progress = nullptr;
    PictureButton* m_preferences = nullptr;
    PictureButton* m_skin = nullptr;
    PictureButton* m_minimise = nullptr;
    PictureButton* m_maximise = nullptr;
    PictureButton* m_close = nullptr;
    bool m_linkPressed = false;
    bool m_painted = false;
    std::optional<NeckLook> m_swatchWanted; // the fingerboard still to show
};

} // namespace kelvaro
