#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <array>
#include <map>
#include <optional>

namespace kelvaro {

// The figures of the fret numbers as outlines drawn from the default font
// at build time (the art generator's text/fret-figures.txt), with each
// size's advances and ink. Numbers drawn from them look as the font would
// draw them and load no font: the first text measured makes fontconfig read
// its whole configuration and maps the font libraries and files, some
// 2.5 MB a program showing only pictures never needs.
class FretFigures {
public:
    // The figures compiled into the program; empty if it has none.
    static const FretFigures& compiledIn();
    static FretFigures read(const QByteArray& index);

    // Whether figures of this size and weight are held; the caller draws
    // any other with the font.
    bool has(int pixelSize, bool bold) const;
    // Only for a size and weight held, and a text of digits alone.
    double advance(const QString& digits, int pixelSize, bool bold) const;
    // The outline of the digits placed as centredOn places a text: the pen
    // starts half its advance left of the centre and the ink's height is
    // centred on it.
    QPainterPath centredOn(QPointF centre, const QString& digits, int pixelSize, bool bold) const;

private:
    struct Size {
        std::array<double, 10> advance{};
        std::array<double, 10> top{};
        std::array<double, 10> bottom{};
    };
    struct Weight {
        std::array<QPainterPath, 10> outline; // at outlineSize
        double outlineSize = 0;
        std::map<int, Size> sizes;
        int figures = 0;
    };
    const Weight& weight(bool bold) const { return bold ? m_bold : m_normal; }
    const Size* size(int pixelSize, bool bold) const;

    Weight m_normal;
    Weight m_bold;
};

} // namespace kelvaro
