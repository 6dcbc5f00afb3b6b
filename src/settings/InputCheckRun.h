#pragma once

#include "pitch/InputCheck.h"

#include <QObject>
#include <QTimer>

#include <optional>
#include <vector>

namespace kelvaro {

// The steps of checking an input: the room alone for RoomMs, then notes
// for NotesMs, counted in the sound that comes in, so a capture that
// stalls does not shorten a step. Driven by the blocks fed to it and by
// one timer, which ends the check when no sound comes in at all.
class InputCheckRun : public QObject {
    Q_OBJECT
public:
    enum class Step { Idle, Room, Notes };
    static constexpr int RoomMs = 3000;
    static constexpr int NotesMs = 6000;
    // A capture that delivers nothing for this long has stopped.
    static constexpr int SilentInputMs = 1500;

    explicit InputCheckRun(QObject* parent = nullptr);

    void start();
    // Ends the check with nothing found; idle stays idle.
    void cancel();
    Step step() const { return m_step; }
    bool running() const { return m_step != Step::Idle; }
    // What the room has shown so far, once its step is over.
    std::optional<double> noiseFloorDb() const { return m_floorDb; }

    void feed(const std::vector<float>& samples, int sampleRate);

Q_SIGNALS:
    void stepChanged(kelvaro::InputCheckRun::Step step);
    void finished(const kelvaro::InputFindings& found);
    // No sound came in: the input is not delivering.
    void noInput();

private:
    void moveTo(Step step);

    Step m_step = Step::Idle;
    std::optional<InputCheck> m_check;
    std::optional<double> m_floorDb;
    QTimer m_watchdog;
};

} // namespace kelvaro
