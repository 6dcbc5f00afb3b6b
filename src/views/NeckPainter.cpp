#include "views/NeckPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <utility>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace kelvaro {

namespace {

// A small deterministic pseudo-random source, so the same neck is always
// painted the same.
class Noise {
public:
    explicit Noise(unsigned seed) : m_state(seed * 2654435761u + 1) {}
    double next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return (m_state & 0xffffff) / double(0x1000000);
    }
    double range(double low, double high) { return low + (high - low) * next(); }

private:
    unsigned m_state;
};

// Runs work(first, last) over the rows [0, rows), cut into stripes of so
// many rows that up to helpers + 1 threads take one after another until
// none is left; returns once all are done. A neck is painted before the
// window can show it, its stripes are independent, and most of its work
// lies in the rows of the board and the body: stripes taken in turn share
// that out where equal bands would leave one thread with most.
//
// The threads are the application's pool, to which Qt's raster engine
// hands its larger fills in pieces and waits for them unless the painting
// thread is one of the pool's own: a neck is many such fills, each too
// small to gain from it, and painted from any other thread it spends more
// time handing them over than filling. So the calling thread only waits,
// and paints itself only when it is a thread of the pool or the pool has
// none free. With no helpers the calling thread does all.
template <class Work> void inStripes(int rows, int stripeRows, int helpers, const Work& work) {
    const int stripes = (rows + stripeRows - 1) / stripeRows;
    std::atomic<int> next{0};
    const auto take = [&] {
        for (int i = next++; i < stripes; i = next++)
            work(i * stripeRows, std::min(rows, (i + 1) * stripeRows));
    };
    QThreadPool* const pool = QThreadPool::globalInstance();
    const int workers = std::clamp(helpers + 1, 1, stripes);
    if (workers == 1 || pool->contains(QThread::currentThread())) {
        take();
        return;
    }
    QSemaphore done;
    int started = 0;
    while (started < workers && pool->tryStart([&] {
        take();
        done.release();
    }))
        ++started;
    if (started == 0)
        take();
    done.acquire(started);
}

// The threads a picture of so many pixels is shared out to besides the
// calling one: none below a size where starting them costs more than it
// saves.
int helpersFor(qint64 pixels) {
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    constexpr qint64 PixelsPerThread = 60'000;
    return int(std::clamp<qint64>(pixels / PixelsPerThread, 1, std::min(cores, 8))) - 1;
}

// A picture in pages of its own, handed back to the system when the last
// copy goes. The grain (1.5 MB) lives only while a neck is painted; freed
// back to the heap, much of it would stay in the program's memory.
QImage pagedImage(QSize size) {
#ifdef __linux__
    const qsizetype stride = qsizetype(size.width()) * 4;
    const std::size_t bytes = static_cast<std::size_t>(stride * size.height());
    void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages != MAP_FAILED) {
        using Held = std::pair<void*, std::size_t>; // what the cleanup unmaps
        return QImage(
            static_cast<uchar*>(pages), size.width(), size.height(), stride, QImage::Format_RGB32,
            [](void* info) {
                const auto* held = static_cast<Held*>(info);
                munmap(held->first, held->second);
                delete held;
            },
            new Held(pages, bytes));
    }
#endif
    return QImage(size, QImage::Format_RGB32);
}

// Wood grain running along x, made at a fixed size and stretched
// over the board: lengthwise grain survives the stretch, and a neck painted
// at 4K costs no more than one at the design size. The grain is a profile
// of fine lines across the board, bent by slow waves that differ from band
// to band, worked out pixel by pixel: far quicker than painting each line.
constexpr QSize GrainSize(1600, 240);

QImage makeGrain(const QColor& base, const QColor& grain, unsigned seed) {
    const int w = GrainSize.width(), h = GrainSize.height();
    constexpr int Fine = 4; // profile samples per pixel
    const int margin = 16;
    const int samples = (h + 2 * margin) * Fine;
    std::vector<float> dark(static_cast<std::size_t>(samples), 0.0F);
    std::vector<float> light(static_cast<std::size_t>(samples), 0.0F);
    Noise noise(seed);
    const int lines = 170;
    const double step = (h + 2.0 * margin) / lines;
    for (int i = 0; i < lines; ++i) {
        const double centre = (i * step + noise.range(-step, step)) * Fine;
        const double half = noise.range(0.25, 1.1) * Fine;
        const bool isDark = noise.next() < 0.8;
        const double alpha = 0.5 * noise.range(0.15, 1.0);
        std::vector<float>& profile = isDark ? dark : light;
        for (int k = std::max(0, int(centre - half - Fine));
             k < std::min(samples, int(centre + half + Fine)); ++k) {
            const double cover =
                std::clamp(half + Fine / 2.0 - std::abs(k - centre), 0.0, double(Fine)) / Fine;
            float& v = profile[static_cast<std::size_t>(k)];
            v = float(1.0 - (1.0 - v) * (1.0 - alpha * cover));
        }
    }
    // Slow waves, one set per band across the board, blended between bands.
    constexpr int Bands = 12;
    std::vector<float> warp(static_cast<std::size_t>(Bands * w));
    for (int band = 0; band < Bands; ++band) {
        const double f1 = noise.range(0.002, 0.006), f2 = noise.range(0.01, 0.025);
        const double ph1 = noise.range(0, 6.28), ph2 = noise.range(0, 6.28);
        const double amp = 2.2 * noise.range(0.4, 1.2);
        for (int x = 0; x < w; ++x)
            warp[static_cast<std::size_t>(band) * static_cast<std::size_t>(w) +
                 static_cast<std::size_t>(x)] =
                float(amp * std::sin(x * f1 + ph1) + amp * 0.35 * std::sin(x * f2 + ph2));
    }
    const QColor pale = base.lighter(116);
    const int b[3] = {base.red(), base.green(), base.blue()};
    const int g[3] = {grain.red(), grain.green(), grain.blue()};
    const int pl[3] = {pale.red(), pale.green(), pale.blue()};
    // A pixel's colour depends only on where it falls in the profile: the
    // colours at a fine step along it are worked out once, and each pixel
    // takes the nearest (at most a level off a colour of its own).
    constexpr int Steps = 64; // between two samples of the profile
    const int shadeCount = (samples - 1) * Steps + 1;
    std::vector<QRgb> shades(static_cast<std::size_t>(shadeCount));
    inStripes(shadeCount, 2048, helpersFor(qint64(shadeCount) * 4), [&](int first, int last) {
        for (int s = first; s < last; ++s) {
            const int k = std::min(s / Steps, samples - 2);
            const double f = double(s - k * Steps) / Steps;
            const std::size_t i = static_cast<std::size_t>(k);
            const double d = dark[i] * (1 - f) + dark[i + 1] * f;
            const double l = light[i] * (1 - f) + light[i + 1] * f;
            const auto mix = [&](int c) {
                return int(std::lrint((b[c] * (1 - l) + pl[c] * l) * (1 - d) + g[c] * d));
            };
            shades[static_cast<std::size_t>(s)] = qRgb(mix(0), mix(1), mix(2));
        }
    });
    QImage image = pagedImage(GrainSize);
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    inStripes(h, 16, helpersFor(qint64(w) * h), [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
            auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
            const double at = double(y) / h * (Bands - 1);
            const int band = std::min(Bands - 2, int(at));
            const float t = float(at - band);
            const float* wa = &warp[static_cast<std::size_t>(band) * static_cast<std::size_t>(w)];
            const float* wb =
                &warp[static_cast<std::size_t>(band + 1) * static_cast<std::size_t>(w)];
            const float across = float(y + margin);
            for (int x = 0; x < w; ++x) {
                const float pos = (across + wa[x] * (1 - t) + wb[x] * t) * (Fine * Steps);
                const int s = std::clamp(int(std::lrint(pos)), 0, shadeCount - 1);
                row[x] = shades[static_cast<std::size_t>(s)];
            }
        }
    });
    // Pores: short dark flecks along the grain.
    QPainter p(&image);
    for (int i = 0; i < 900; ++i) {
        QColor c = grain;
        c.setAlphaF(static_cast<float>(noise.range(0.1, 0.35)));
        const double x = noise.range(0, w), y = noise.range(0, h);
        p.fillRect(QRectF(x, y, noise.range(3, 12), noise.range(0.6, 1.2)), c);
    }
    return image;
}

// The area filled with the texture stretched over its bounds, as a brush:
// no clipping, which costs more than the fill at large sizes.
void paintWood(QPainter& p, const QPainterPath& area, const QImage& texture) {
    const QRectF box = area.boundingRect();
    QBrush brush(texture);
    brush.setTransform(QTransform::fromTranslate(box.left(), box.top())
                           .scale(box.width() / texture.width(), box.height() / texture.height()));
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(area);
    p.restore();
}

QPainterPath boardPath(const NeckLayout& l) {
    const double end = l.boardEnd();
    QPainterPath path;
    path.moveTo(0, l.boardTop(0));
    path.lineTo(end, l.boardTop(end));
    path.lineTo(end, l.boardBottom(end));
    path.lineTo(0, l.boardBottom(0));
    path.closeSubpath();
    return path;
}

// The grain of a ukulele's body.
constexpr unsigned BodySeed = 31;

double unit(const NeckLayout& l) {
    return std::min(l.width() / 800.0, l.height() / 500.0);
}

// A ukulele's round body with its sound hole past the fingerboard; a guitar
// or bass body's upper bout reaching in from the right, in a burst or gloss
// finish.
void paintBody(QPainter& p, const NeckLayout& l, const NeckLook& look, const QImage& bodyWood) {
    const double w = l.width(), h = l.height(), s = unit(l);
    const double cy = l.stringY(1, w) / 2 + l.stringY(l.strings(), w) / 2;
    const bool uke = look.soundHole;
    const QPointF centre(uke ? w * 1.05 : w * 1.30, cy);
    const double rx = uke ? w * 0.31 : w * 0.42, ry = uke ? h * 0.48 : h * 0.58;
    QPainterPath body;
    body.addEllipse(centre, rx, ry);
    // Its shadow on the dark behind.
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 2; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawEllipse(centre + QPointF(-2 * s, 5 * s), rx + i * 5 * s, ry + i * 5 * s);
    }
    p.restore();
    if (uke)
        paintWood(p, body, bodyWood);
    else
        p.fillPath(body, look.body);
    QRadialGradient finish(centre, std::max(rx, ry));
    if (uke) {
        finish.setColorAt(0.0, QColor(255, 230, 190, 20));
        finish.setColorAt(0.8, QColor(90, 40, 0, 60));
        finish.setColorAt(1.0, QColor(60, 24, 0, 150));
    } else {
        QColor edge = look.bodyEdge;
        finish.setColorAt(0.0, QColor(0, 0, 0, 0));
        edge.setAlpha(120);
        finish.setColorAt(0.55, edge);
        edge.setAlpha(255);
        finish.setColorAt(0.9, edge);
    }
    p.fillPath(body, finish);
    // The lacquer's sheen.
    QRadialGradient sheen(centre + QPointF(-rx * 0.55, -ry * 0.45), rx * 0.6);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 46));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillPath(body, sheen);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(look.binding, 3 * s));
    p.drawEllipse(centre, rx - 2 * s, ry - 2 * s);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1.2 * s));
    p.drawEllipse(centre, rx - 4 * s, ry - 4 * s);
    if (!uke)
        return;
    // The sound hole and its rosette, just past the end of the fingerboard.
    const double r = std::min(46 * s, (w - l.boardEnd()) * 0.42);
    const QPointF hole(l.boardEnd() + r * 1.18, cy);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 22, 10));
    p.drawEllipse(hole, r * 1.24, r * 1.24);
    p.setBrush(QColor(236, 214, 168));
    p.drawEllipse(hole, r * 1.18, r * 1.18);
    p.setBrush(QColor(92, 52, 24));
    p.drawEllipse(hole, r * 1.12, r * 1.12);
    p.setBrush(QColor(236, 214, 168));
    p.drawEllipse(hole, r * 1.06, r * 1.06);
    QRadialGradient dark(hole, r);
    dark.setColorAt(0.0, QColor(4, 2, 1));
    dark.setColorAt(0.85, QColor(14, 8, 4));
    dark.setColorAt(1.0, QColor(40, 24, 12));
    p.setBrush(dark);
    p.drawEllipse(hole, r, r);
}

void paintBoard(QPainter& p, const NeckLayout& l, const NeckLook& look, const QImage& boardWood) {
    const double s = unit(l);
    const QPainterPath board = boardPath(l);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawPath(board.translated(2 * s, (2 + 2 * i) * s));
    }
    p.restore();
    paintWood(p, board, boardWood);
    // Light falls from above onto the board's curve.
    const double mid = l.width() / 2.0;
    QLinearGradient shade(0, l.boardTop(mid), 0, l.boardBottom(mid));
    shade.setColorAt(0.0, QColor(0, 0, 0, 110));
    shade.setColorAt(0.06, QColor(255, 255, 255, 12));
    shade.setColorAt(0.35, QColor(255, 255, 255, 30));
    shade.setColorAt(0.8, QColor(0, 0, 0, 30));
    shade.setColorAt(1.0, QColor(0, 0, 0, 140));
    p.fillPath(board, shade);
    // The headstock's side of the nut lies a little deeper in shadow.
    p.fillRect(QRectF(0, l.boardTop(0) - 1, l.nutLeft(), l.boardBottom(0) - l.boardTop(0) + 2),
               QColor(0, 0, 0, 60));
    p.setPen(QPen(look.boardEdge, 1.2 * s));
    p.setBrush(Qt::NoBrush);
    p.drawPath(board);
}

void paintInlays(QPainter& p, const NeckLayout& l, const NeckLook& look) {
    for (const NeckLayout::Inlay& dot : l.inlays()) {
        const QPointF c(dot.x, dot.y);
        const double r = dot.radius;
        QRadialGradient fill(c - QPointF(r / 3, r / 3), r * 1.4);
        if (look.pearlInlays) {
            fill.setColorAt(0.0, QColor(252, 250, 244));
            fill.setColorAt(0.5, QColor(226, 226, 214));
            fill.setColorAt(0.8, QColor(206, 214, 220));
            fill.setColorAt(1.0, QColor(168, 160, 146));
        } else {
            fill.setColorAt(0.0, QColor(74, 66, 60));
            fill.setColorAt(1.0, QColor(14, 12, 12));
        }
        p.setPen(QPen(QColor(0, 0, 0, 110), std::max(0.6, r * 0.12)));
        p.setBrush(fill);
        p.drawEllipse(c, r, r);
    }
}

void paintWires(QPainter& p, const NeckLayout& l, const NeckLook& look) {
    const double w = l.wireWidth(), s = unit(l);
    for (int n = 1; n <= l.lastFret(); ++n) {
        const double x = l.wireX(n);
        const double top = l.boardTop(x) + 0.4, bottom = l.boardBottom(x) - 0.4;
        // Its shadow towards the body, then the crowned nickel wire.
        p.fillRect(QRectF(x + w / 2, top + 1.5 * s, std::max(1.0, 1.8 * s), bottom - top),
                   QColor(0, 0, 0, 70));
        QLinearGradient crown(x - w / 2, 0, x + w / 2, 0);
        crown.setColorAt(0.0, look.wireEdge);
        crown.setColorAt(0.35, look.wireFace);
        crown.setColorAt(0.5, QColor(255, 255, 255));
        crown.setColorAt(0.7, look.wireFace);
        crown.setColorAt(1.0, look.wireEdge.darker(130));
        p.fillRect(QRectF(x - w / 2, top, w, bottom - top), crown);
    }
}

void paintNut(QPainter& p, const NeckLayout& l, const NeckLook& look) {
    const double s = unit(l);
    const double left = l.nutLeft(), right = l.nutRight();
    const double top = l.boardTop(left) - 2 * s, bottom = l.boardBottom(left) + 2 * s;
    p.fillRect(QRectF(right, top + 2 * s, 2.4 * s, bottom - top), QColor(0, 0, 0, 90));
    QLinearGradient face(left, 0, right, 0);
    face.setColorAt(0.0, look.nut.darker(128));
    face.setColorAt(0.4, look.nut.lighter(106));
    face.setColorAt(1.0, look.nut.darker(114));
    p.setPen(QPen(look.nut.darker(170), std::max(0.6, 0.5 * s)));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(left, top, right - left, bottom - top), 1.2 * s, 1.2 * s);
}

// A string seen from above, as one tile across its thickness that repeats
// along it: a dark rim, its lit body and highlight, and on a wound string
// the slanted grooves of its winding. Made at device pixels, so a neck at
// 4K fills each string with one textured rectangle.
QImage stringTile(double thickness, double shadowDrop, bool wound, bool nylon,
                  const NeckLook& look) {
    // The tile reaches below the string far enough to hold its soft shadow
    // on the wood.
    const int height = int(std::ceil(thickness + 2 * shadowDrop)) + 2;
    const double pitch = std::max(2.0, thickness * 0.5);
    const int width = wound ? std::max(2, int(std::lround(pitch * 4))) : 4;
    const double grooves = wound ? width / std::max(1.0, std::round(width / pitch)) : 0.0;
    const QColor body = wound ? look.wound : look.plain;
    const QColor rim = wound ? look.woundDark : body.darker(nylon ? 135 : 220);
    const int shine = nylon ? 90 : wound ? 150 : 210;
    QImage tile(width, height, QImage::Format_ARGB32_Premultiplied);
    const double half = thickness / 2, middle = height / 2.0;
    const double shadowWidth = half + shadowDrop * 0.8;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(tile.scanLine(y));
        const double u = (y + 0.5 - middle) / half; // -1 at the top edge, 1 at the bottom
        const double cover = std::clamp(half + 0.5 - std::abs(y + 0.5 - middle), 0.0, 1.0);
        const double below = (y + 0.5 - middle - shadowDrop) / shadowWidth;
        const double shade = 0.42 * std::exp(-below * below * 2.2) * (1 - cover);
        if (cover <= 0) {
            const int a = int(std::lround(255 * shade));
            std::fill(row, row + width, qRgba(0, 0, 0, a));
            continue;
        }
        // Lit from above: the body's colour in the middle, the rim at the edges.
        const double lit = std::clamp(1.0 - std::pow(std::abs(u + 0.15) / 1.05, 2.4), 0.0, 1.0);
        const double glint = std::exp(-std::pow((u + 0.44) / 0.16, 2)) * shine / 255.0;
        for (int x = 0; x < width; ++x) {
            double r = rim.red() + (body.red() - rim.red()) * lit;
            double g = rim.green() + (body.green() - rim.green()) * lit;
            double b = rim.blue() + (body.blue() - rim.blue()) * lit;
            if (wound && grooves > 0) {
                // Each turn of the winding leans across the string.
                const double phase =
                    std::fmod(x + 0.5 + u * half * 0.45 + grooves * 8, grooves) / grooves;
                const double groove = std::exp(-std::pow((phase - 0.5) / 0.16, 2)) * 0.55;
                r += (rim.red() - r) * groove;
                g += (rim.green() - g) * groove;
                b += (rim.blue() - b) * groove;
            }
            r += (255 - r) * glint;
            g += (255 - g) * glint;
            b += (255 - b) * glint;
            const auto channel = [cover](double v) {
                return int(std::lround(std::clamp(v, 0.0, 255.0) * cover));
            };
            // The string's edge pixels lie over its own shadow.
            row[x] =
                qRgba(channel(r), channel(g), channel(b), int(std::lround(255 * (cover + shade))));
        }
    }
    return tile;
}

void paintStrings(QPainter& p, const NeckLayout& l, const NeckLook& look, double ratio) {
    const double w = l.width(), s = unit(l);
    for (int n = 1; n <= l.strings(); ++n) {
        const QPointF a(0, l.stringY(n, 0)), b(w, l.stringY(n, w));
        const double g = l.gauge(n);
        const bool wound = l.wound(n) && g * ratio >= 2.5;
        const QImage tile = stringTile(g * ratio, 3.2 * s * ratio, wound, l.nylon(), look);
        const double height = tile.height() / ratio;
        QBrush brush(tile);
        brush.setTransform(QTransform::fromTranslate(0, -height / 2).scale(1 / ratio, 1 / ratio));
        p.save();
        p.translate(a);
        p.rotate(std::atan2(b.y() - a.y(), b.x() - a.x()) * 180 / M_PI);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.fillRect(QRectF(0, -height / 2, std::hypot(b.x() - a.x(), b.y() - a.y()), height), brush);
        p.restore();
    }
}

// The upper part fades into black, where the other views lie, as on the
// guitar pictures.
void paintDarkness(QPainter& p, const NeckLayout& l) {
    const double w = l.width(), h = l.height(), s = unit(l);
    const double top = l.boardTop(w) - 20 * s;
    QLinearGradient fade(0, 0, 0, top);
    fade.setColorAt(0.0, QColor(0, 0, 0, 255));
    fade.setColorAt(0.55, QColor(0, 0, 0, 235));
    fade.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, 0, w, top), fade);
    const double low = l.boardBottom(w) + 16 * s;
    QLinearGradient below(0, low, 0, h);
    below.setColorAt(0.0, QColor(0, 0, 0, 0));
    below.setColorAt(1.0, QColor(0, 0, 0, 170));
    p.fillRect(QRectF(0, low, w, h - low), below);
}

} // namespace

QImage NeckPainter::paint(const NeckLayout& layout, const NeckLook& look, qreal ratio) {
    return paint(layout, look, ratio,
                 helpersFor(qint64(layout.width() * ratio) * qint64(layout.height() * ratio)));
}

QImage NeckPainter::paint(const NeckLayout& layout, const NeckLook& look, qreal ratio,
                          int helpers) {
    const QSize size(qRound(layout.width() * ratio), qRound(layout.height() * ratio));
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    // The woods are made once, before the bands share them, and go with
    // the last band: a neck is painted once per size, and keeping them
    // would hold 1.5 MB each for as long as the program runs.
    // A ukulele's body wood is made beside the board's.
    QImage bodyWood;
    std::thread body;
    if (look.soundHole)
        body = std::thread([&] { bodyWood = makeGrain(look.body, look.bodyEdge, BodySeed); });
    const QImage boardWood = makeGrain(look.board, look.grain, look.grainSeed);
    if (body.joinable())
        body.join();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // Each stripe is painted whole, its rows only: the same pixels as one
    // painter over the whole picture would give.
    constexpr int StripeRows = 48;
    inStripes(size.height(), StripeRows, helpers, [&](int first, int last) {
        QImage band(bits + first * stride, size.width(), last - first, stride,
                    QImage::Format_RGB32);
        QPainter p(&band);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(QTransform(ratio, 0, 0, ratio, 0, -first));
        paintBody(p, layout, look, bodyWood);
        paintBoard(p, layout, look, boardWood);
        paintInlays(p, layout, look);
        paintWires(p, layout, look);
        paintNut(p, layout, look);
        paintStrings(p, layout, look, ratio);
        paintDarkness(p, layout);
    });
    image.setDevicePixelRatio(ratio);
    return image;
}

void NeckPainter::paintCapo(QPainter& p, const QRectF& bar, bool mirrored) {
    if (bar.isEmpty())
        return;
    const double w = bar.width();
    const double towardsBody = mirrored ? -1.0 : 1.0;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The shadow it throws on the board and strings, towards the body.
    p.setBrush(QColor(0, 0, 0, 100));
    p.drawRoundedRect(bar.translated(towardsBody * w * 0.35, w * 0.3), w * 0.45, w * 0.45);
    // The rubber pad that presses the strings, showing on the nut's side of
    // the bar.
    QLinearGradient rubber(bar.left(), 0, bar.right(), 0);
    rubber.setColorAt(0.0, QColor(18, 18, 20));
    rubber.setColorAt(0.5, QColor(54, 54, 58));
    rubber.setColorAt(1.0, QColor(18, 18, 20));
    p.setBrush(rubber);
    p.drawRoundedRect(bar.adjusted(0, w * 0.15, 0, -w * 0.15), w * 0.4, w * 0.4);
    // The metal bar over it, narrower, on the body's side.
    const double metalWidth = w * 0.66;
    const QRectF metal(mirrored ? bar.left() : bar.right() - metalWidth, bar.top(), metalWidth,
                       bar.height() - w * 0.5);
    QLinearGradient chrome(metal.left(), 0, metal.right(), 0);
    chrome.setColorAt(0.0, QColor(90, 92, 98));
    chrome.setColorAt(0.3, QColor(206, 208, 214));
    chrome.setColorAt(0.45, QColor(252, 252, 254));
    chrome.setColorAt(0.7, QColor(150, 152, 160));
    chrome.setColorAt(1.0, QColor(64, 66, 72));
    p.setBrush(chrome);
    p.setPen(QPen(QColor(24, 24, 28), std::max(0.6, w * 0.05)));
    p.drawRoundedRect(metal, metalWidth * 0.45, metalWidth * 0.45);
    // The clamp below the neck: the spring housing the bar hinges on, and
    // the screw that sets its pressure.
    const double housingWidth = w * 1.5;
    const QRectF housing(metal.center().x() - housingWidth / 2, bar.bottom() - w * 1.6,
                         housingWidth, w * 1.6);
    QLinearGradient body(housing.left(), 0, housing.right(), 0);
    body.setColorAt(0.0, QColor(30, 30, 34));
    body.setColorAt(0.4, QColor(86, 86, 92));
    body.setColorAt(1.0, QColor(22, 22, 26));
    p.setBrush(body);
    p.setPen(QPen(QColor(0, 0, 0, 200), std::max(0.6, w * 0.05)));
    p.drawRoundedRect(housing, housingWidth * 0.3, housingWidth * 0.3);
    const double knob = housingWidth * 0.32;
    const QPointF screw = housing.center() + QPointF(0, w * 0.2);
    QRadialGradient head(screw - QPointF(knob * 0.4, knob * 0.4), knob * 1.6);
    head.setColorAt(0.0, QColor(245, 245, 248));
    head.setColorAt(0.6, QColor(150, 152, 160));
    head.setColorAt(1.0, QColor(60, 62, 68));
    p.setBrush(head);
    p.setPen(Qt::NoPen);
    p.drawEllipse(screw, knob, knob);
    p.restore();
}

QImage NeckPainter::swatch(const NeckLook& look, QSize size, qreal ratio) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    if (size.isEmpty())
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double h = size.height(), w = size.width();
    const QRectF board(w * 0.06, h * 0.22, w * 0.88, h * 0.56);
    QPainterPath path;
    path.addRoundedRect(board, h * 0.06, h * 0.06);
    paintWood(p, path, makeGrain(look.board, look.grain, look.grainSeed));
    QLinearGradient shade(0, board.top(), 0, board.bottom());
    shade.setColorAt(0.0, QColor(0, 0, 0, 90));
    shade.setColorAt(0.35, QColor(255, 255, 255, 30));
    shade.setColorAt(1.0, QColor(0, 0, 0, 110));
    p.fillPath(path, shade);
    // A dot between two frets, then the wires and four strings.
    const QPointF dot(board.left() + board.width() * 0.5, board.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(look.pearlInlays ? QColor(240, 238, 228) : QColor(24, 20, 18));
    p.drawEllipse(dot, h * 0.07, h * 0.07);
    for (const double at : {0.22, 0.78}) {
        const double x = board.left() + board.width() * at;
        QLinearGradient crown(x - 1.2, 0, x + 1.2, 0);
        crown.setColorAt(0.0, look.wireEdge);
        crown.setColorAt(0.5, QColor(255, 255, 255));
        crown.setColorAt(1.0, look.wireEdge);
        p.setBrush(crown);
        p.drawRect(QRectF(x - 1.2, board.top(), 2.4, board.height()));
    }
    for (int n = 0; n < 4; ++n) {
        const double y = board.top() + board.height() * (0.14 + 0.24 * n);
        p.setPen(QPen(QColor(0, 0, 0, 120), 1.0 + 0.45 * n));
        p.drawLine(QPointF(board.left(), y + 1), QPointF(board.right(), y + 1));
        p.setPen(QPen(n >= 2 ? look.wound : look.plain, 0.7 + 0.45 * n));
        p.drawLine(QPointF(board.left(), y), QPointF(board.right(), y));
    }
    p.setPen(QPen(look.boardEdge.darker(140), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    return image;
}

} // namespace kelvaro
