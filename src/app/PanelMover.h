#pragma once

#include "views/PanelDragger.h"

#include <QObject>

namespace kelvaro {

class NotesCircle;
class PromptView;
class StaffView;
class StatisticsPanel;

// Moves the panels the user drags inside the client area: the statistics
// panel by its handle, the prompt anywhere on it, and the staff and the
// notes circle by their pictures, together, as they share one place.
class PanelMover : public QObject {
    Q_OBJECT
public:
    PanelMover(StaffView& staff, NotesCircle& circle, StatisticsPanel& statistics,
               PromptView& prompt, QObject* parent = nullptr);

    PanelDragger& dragger() { return m_dragger; }

private:
    PanelDragger m_dragger;
};

} // namespace kelvaro
