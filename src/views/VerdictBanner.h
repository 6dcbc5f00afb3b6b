#pragma once

#include "drill/DrillView.h"
#include "views/BitmapView.h"

namespace kelvaro {

class PredrawnText;

// The verdict under the statistics: "Correct!" or "Try Again." in the
// verdict's colour, drawn into the banner's bitmap; black when cleared.
class VerdictBanner : public BitmapView {
    Q_OBJECT
public:
    static constexpr int Width = 113;
    static constexpr int Height = 36;

    explicit VerdictBanner(QWidget* parent = nullptr);

    // The verdict's colour is the banner's to choose: white for right, red
    // for a miss.
    static QColor colourOf(VerdictKind verdict);
    void showVerdict(const QString& text, const QColor& colour);
    void clear();
    // The verdict shown; empty when cleared.
    QString text() const { return m_text; }

protected:
    void redraw() override;

private:
    const PredrawnText* m_style = nullptr;
    QString m_text;
    QColor m_colour;
};

} // namespace kelvaro
