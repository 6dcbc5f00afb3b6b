// The heatmap's legend on the main window: clear of what else the window
// shows below the neck while no drill runs, in every language, hand, drill
// caption and window size.
#include "WindowFixture.h"
#include "app/ClientSurface.h"
#include "views/FretboardView.h"
#include "views/PictureButton.h"
#include "views/StartCaption.h"

#include "history/Heatmap.h"
#include "model/DrillChoice.h"

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

// Lays a heatmap over the fretboard and checks by rectangles that its legend stays inside the
// client area and overlaps none of the controls near it. The test opens a window for each
// language, then goes through client sizes, both hands and the drill types and modes, applying
// settings to the same window. Rectangles must be in client coordinates before they are compared,
// which is what the helper does for the legend.
class HeatmapLegendLayoutTest : public WindowFixture {
protected:
    // A legend's place in the client area.
    QRect legendInClient() const {
        // Given relative to the fretboard, so the board's position is added: a legend at x 10 on a
        // board at x 30 lies at x 40.
        const QRect legend = window->fretboard()->legendRect();
        return legend.translated(window->fretboard()->pos());
    }
};

TEST_F(HeatmapLegendLayoutTest, TheLegendLeavesTheStartButtonItsCaptionAndTheGripInView) {
    const struct {
        const char* language;
        const char* qm;
    } languages[] = {
        {"English", ""}, {"German", ":/i18n/kelvaro_de.qm"}, {"Spanish", ":/i18n/kelvaro_es.qm"}};
    for (const auto& language : languages) {
        if (*language.qm)
            translateWith(QString::fromLatin1(language.qm));
        // Opened after the translation is set, so the window is built with that language's texts.
        openWindowWithoutBriefing();
        Heatmap heatmap;
        heatmap.set({3, 5}, 0.5);
        window->fretboard()->setHeatmap(heatmap, QStringLiteral("Accuracy: Show note"));
        for (const QSize client :
             {QSize(800, 500), QSize(1920, 1200), QSize(1920, 1080), QSize(1280, 1024)}) {
            // The window is two pixels wider and higher than its client area: 802 by 502 for 800
            // by 500.
            window->resize(client + QSize(2, 2));
            for (const bool leftHanded : {false, true})
                for (int type = 0; type < DrillTypeCount; ++type)
                    for (int mode = 0; mode < DrillModeCount; ++mode) {
                        Settings settings = window->settings();
                        settings.setOption(Settings::LeftHanded, leftHanded);
                        settings.drillType = type;
                        settings.drillMode = mode;
                        window->applySettings(settings);
                        if (!window->fretboard()->isVisible())
                            continue; // Visualize: no board, no heatmap
                        SCOPED_TRACE(::testing::Message()
                                     << language.language << " " << client.width() << "x"
                                     << client.height() << (leftHanded ? " left-handed" : "")
                                     << " caption "
                                     << window->startCaption()->text().toStdString());
                        const QRect legend = legendInClient();
                        EXPECT_TRUE(window->client()->rect().contains(legend));
                        EXPECT_FALSE(legend.intersects(window->startCaption()->geometry()));
                        EXPECT_FALSE(legend.intersects(window->startButton()->geometry()));
                        // The grip's geometry is shifted by the board's position as well, to
                        // compare it in the same coordinates as the legend.
                        EXPECT_FALSE(legend.intersects(
                            window->grip()->geometry().translated(window->fretboard()->pos())));
                    }
        }
        // Ends this language's window before the next opens. GoogleTest calls TearDown once more
        // after the body, so it has to bear repeated calls.
        TearDown();
    }
}

} // namespace
