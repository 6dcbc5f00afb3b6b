/*
 * Connects the views' mouse signals to the code that drags them, all in the constructor. The
 * statistics panel and the prompt report only the press, which arms WindowMover. The staff and the
 * circle report press, move and release to one shared m_dragger, which learns at the press which
 * of the two was caught.
 */
#include "app/PanelMover.h"

#include "app/WindowMover.h"
#include "views/NotesCircle.h"
#include "views/PromptView.h"
#include "views/StaffView.h"
#include "views/StatisticsPanel.h"

namespace kelvaro {

PanelMover::PanelMover(StaffView& staff, NotesCircle& circle, StatisticsPanel& statistics,
                       PromptView& prompt, QObject* parent)
    : QObject(parent), m_dragger(&staff, &circle) {
    connect(&statistics, &StatisticsPanel::dragPressed, this, [&statistics](QPoint global) {
        statistics.raise();
        WindowMover::arm(&statistics, statistics.dragHandle(), global, WindowMover::Mode::Move);
    });
    connect(&prompt, &PromptView::pressed, this, [&prompt](Qt::MouseButton button, QPoint pos) {
        // The prompt reports the point in its own coordinates, while arm() is given a global one
        // here, as for the statistics panel.
        if (button == Qt::LeftButton)
            WindowMover::arm(&prompt, &prompt, prompt.mapToGlobal(pos), WindowMover::Mode::Move);
    });
    connect(&staff, &StaffView::picturePressed, this,
            [this, &staff](QPoint pos) { m_dragger.press(&staff, pos); });
    connect(&staff, &StaffView::pictureMoved, this,
            [this](QPoint pos, Qt::MouseButtons buttons) { m_dragger.move(pos, buttons); });
    connect(&staff, &StaffView::pictureReleased, this, [this] { m_dragger.release(); });
    connect(&circle, &NotesCircle::backgroundPressed, this,
            [this, &circle](QPoint pos) { m_dragger.press(&circle, pos); });
    connect(&circle, &NotesCircle::backgroundMoved, this,
            [this](QPoint pos, Qt::MouseButtons buttons) { m_dragger.move(pos, buttons); });
    connect(&circle, &NotesCircle::backgroundReleased, this, [this] { m_dragger.release(); });
}

} // namespace kelvaro
