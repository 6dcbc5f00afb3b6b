#include "views/HeatmapPalette.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelvaro {

namespace {
// Blue through grey to yellow in even steps of CIELAB, the path of the
// cividis ramp (Nuñez, Anderton and Renslow, 2018) that readers with any
// red-green deficiency see in full. It starts at middle lightness rather than
// at cividis's navy, which all but vanishes on a dark rosewood neck.
constexpr std::array<QRgb, 10> Ramp = {0x3A8CDC, 0x6995CF, 0x869FC1, 0x9EA9B3, 0xB2B3A4,
                                       0xC4BE95, 0xD4C984, 0xE3D373, 0xF1DF5F, 0xFFEA46};

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
} // namespace

QColor HeatmapPalette::colourAt(double level) {
    const double at = std::clamp(level, 0.0, 1.0) * (Ramp.size() - 1);
    const auto low = static_cast<std::size_t>(std::floor(at));
    const std::size_t high = std::min(low + 1, Ramp.size() - 1);
    const double t = at - double(low);
    const auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(mix(qRed(Ramp[low]), qRed(Ramp[high])),
                  mix(qGreen(Ramp[low]), qGreen(Ramp[high])),
                  mix(qBlue(Ramp[low]), qBlue(Ramp[high])));
}

double HeatmapPalette::luminance(const QColor& c) {
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

// The contrast against black and against white, whichever is higher.
QColor HeatmapPalette::textColourOn(const QColor& fill) {
    const double l = luminance(fill);
    const double onBlack = (l + 0.05) / 0.05;
    const double onWhite = 1.05 / (l + 0.05);
    return onBlack > onWhite ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace kelvaro
