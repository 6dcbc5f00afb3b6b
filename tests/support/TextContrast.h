#pragma once

// How well the texts of a window read, measured from its pixels: each
// widget that shows a text is cut from the window's picture, its most
// common colour taken for the ground and the colour furthest from it for
// the text. A text drawn in a colour close to its ground (black on the
// dark surfaces) measures close to 1.
#include <QAbstractButton>
#include <QColor>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kelvaro::test {

// Relative luminance and contrast ratio as the WCAG 2 defines them.
inline double luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

inline double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text in `area` of `picture`.
inline double textContrast(const QImage& picture, const QRect& area) {
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    if (counts.isEmpty())
        return 0;
    QRgb ground = counts.constBegin().key();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > counts.value(ground))
            ground = it.key();
    double most = 1;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        most = std::max(most, contrast(QColor(it.key()), QColor(ground)));
    return most;
}

struct ShownText {
    std::string name; // object name or text, for the failure message
    double contrast;
};

// Every visible label, button and group title of `window` with a text,
// measured on the window's own picture (so grounds painted by parents count).
inline std::vector<ShownText> shownTexts(QWidget& window) {
    const QImage picture = window.grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    std::vector<ShownText> texts;
    const auto measure = [&](QWidget* widget, const QString& text, QRect area) {
        if (text.trimmed().isEmpty() || !widget->isVisibleTo(&window) || area.isEmpty())
            return;
        const QRect placed(widget->mapTo(&window, area.topLeft()) * ratio, area.size() * ratio);
        const QString name = widget->objectName().isEmpty() ? text : widget->objectName();
        texts.push_back({name.toStdString(), textContrast(picture, placed)});
    };
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->pixmap().isNull())
            measure(label, label->text(), label->contentsRect());
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        measure(button, button->text(), button->rect());
    for (QGroupBox* box : window.findChildren<QGroupBox*>())
        measure(box, box->title(), QRect(0, 0, box->width(), box->fontMetrics().height() + 4));
    return texts;
}

} // namespace kelvaro::test
