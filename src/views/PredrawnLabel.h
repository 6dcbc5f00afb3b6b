#pragma once

#include <QLabel>

namespace kelvaro {

class PredrawnText;

// A one-line label on a black ground whose text, when the art generator
// drew it beforehand in the label's style, is shown from those pictures and
// so loads no font; any other text is drawn by QLabel in the style's font.
// Its text stays its accessible name.
class PredrawnLabel : public QLabel {
    Q_OBJECT
public:
    // style: a name of the art generator's text styles ("statistics").
    explicit PredrawnLabel(const QString& style, const QString& text = {},
                           QWidget* parent = nullptr);

    void setText(const QString& text);
    // Whether the text shown is drawn from pictures.
    bool isPredrawn() const;

    // The text at a UI scale: the pictures drawn at twice the size scaled
    // to the device pixels, or the style's font at the scaled size. The
    // caller places and sizes the label.
    void setScale(double scale);
    double scale() const { return m_scale; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PredrawnText* m_style = nullptr;
    QImage m_shown; // the text's picture, kept while it still fits
    QString m_shownText;
    QColor m_shownColour;
    qreal m_shownRatio = 0; // device pixels per design pixel
    QSize m_shownDesign;
    double m_scale = 1.0;
    QFont m_designFont; // the font at scale 1
};

} // namespace kelvaro
