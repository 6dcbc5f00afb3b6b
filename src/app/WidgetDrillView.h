#pragma once

#include "DrillView.h"

#include <QObject>
#include <QString>

namespace kelvaro {

class DrillInfoDialog;
class MainWindow;

// The drill engine's screen made of the main window's widgets: the verdict
// banner, the Visualize prompt, the statistics panel, the start button, the
// layout of fretboard, staff and circle, and the drill info dialog. What the
// staff and fretboard views draw for a question is handed on as signals,
// which the main window connects to those views.
class WidgetDrillView : public QObject, public DrillView {
    Q_OBJECT
public:
    WidgetDrillView(MainWindow& window, DrillInfoDialog& dialog);

    void clearVerdict() override;
    void showVerdict(const std::string& text, Rgb colour) override;
    void hideFretMarker() override;
    void placeFretMarker(int stringNo, int fret) override;
    void showStaffNote(const std::string& spelling, int stringNo) override;
    void setNoteLabel(const std::string& text) override;
    void showPrompt(const std::string& secondLine) override;
    void hidePrompt() override;
    void setStatisticsLine(StatisticsLine line, const std::string& text) override;
    void showStopPicture(bool stop) override;
    void setPreferencesEnabled(bool enabled) override;
    void setFretboardInput(bool enabled) override;
    void setFretboardVisible(bool visible) override;
    void setStaffVisible(bool visible) override;
    void setCircleVisible(bool visible) override;
    void showInfoDialog(InfoMode mode) override;
    void shakeWindow() override;
    void processPendingEvents() override;

Q_SIGNALS:
    void fretMarkerHideRequested();
    void fretMarkerRequested(int stringNo, int fret); // PlaceFretMarker
    // PlaceLedgerLines(spelling, spelling) and ShowStaffNote(spelling,
    // stringNo); an empty spelling is ShowStaffNote alone with no note.
    void staffNoteRequested(const QString& spelling, int stringNo);
    void noteLabelRequested(const QString& text); // the staff's note-name caption

private:
    MainWindow& m_window;
    DrillInfoDialog& m_dialog;
};

} // namespace kelvaro
