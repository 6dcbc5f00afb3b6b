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

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PredrawnText* m_style = nullptr;
    QImage m_shown; // the text's picture, kept while it still fits
    QString m_shownText;
    QColor m_shownColour;
    qreal m_shownRatio = 0;
};

} // namespace kelvaro
