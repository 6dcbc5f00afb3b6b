#pragma once

#include <QRect>
#include <QWidget>

#include <optional>

namespace kelvaro {

// The input level as a bar, with a mark where the noise gate opens: the bar
// turns from grey to green once the sound is loud enough to be heard, so
// the user can set the threshold by playing and watching.
class LevelMeter : public QWidget {
    Q_OBJECT
public:
    // The quietest level the bar shows; anything below is an empty bar.
    static constexpr double FloorDb = -80.0;

    explicit LevelMeter(QWidget* parent = nullptr);

    void setLevel(double dbfs);
    void setThreshold(double dbfs);
    // The room's measured level, marked under the bar; none hides the mark.
    void setNoiseFloor(std::optional<double> dbfs);
    std::optional<double> noiseFloor() const { return m_noiseFloor; }
    double level() const { return m_level; }
    double threshold() const { return m_threshold; }

    // The bar's frame, and how far into it a level reaches: painting the
    // bar and placing the threshold mark both use these.
    QRect barRect() const;
    int reach(double dbfs) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_level = FloorDb;
    double m_threshold = FloorDb;
    std::optional<double> m_noiseFloor;
};

} // namespace kelvaro
