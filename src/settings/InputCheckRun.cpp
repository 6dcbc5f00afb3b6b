/*
 * Walks an input check from the quiet room to the played notes and back to idle. Blocks passed to
 * feed() drive the steps and restart the watchdog; results leave by signals. Each step change goes
 * through moveTo(), so stepChanged fires once per change.
 */
#include "settings/InputCheckRun.h"

namespace kelvaro {

InputCheckRun::InputCheckRun(QObject* parent) : QObject(parent), m_watchdog(this) {
    m_watchdog.setSingleShot(true);
    m_watchdog.setInterval(SilentInputMs);
    connect(&m_watchdog, &QTimer::timeout, this, [this] {
        // Idle comes first, so a noInput() receiver already sees running() as false.
        moveTo(Step::Idle);
        Q_EMIT noInput();
    });
}

void InputCheckRun::start() {
    m_check.reset();
    m_floorDb.reset();
    m_watchdog.start();
    moveTo(Step::Room);
}

void InputCheckRun::cancel() {
    m_watchdog.stop();
    m_check.reset();
    moveTo(Step::Idle);
}

void InputCheckRun::moveTo(Step step) {
    if (step == Step::Idle)
        m_watchdog.stop();
    if (step == m_step)
        return;
    m_step = step;
    Q_EMIT stepChanged(step);
}

// An input that changes its rate midway has been replaced: the check
// starts over on the new one rather than mixing two inputs.
void InputCheckRun::feed(const std::vector<float>& samples, int sampleRate) {
    if (m_step == Step::Idle || samples.empty())
        return;
    // start() only clears the check; the first block creates it, as its rate is known only then.
    if (!m_check || m_check->sampleRate() != sampleRate) {
        m_check.emplace(sampleRate);
        m_floorDb.reset();
        moveTo(Step::Room);
    }
    // Every non-empty block grants another 1500 ms.
    m_watchdog.start();
    const auto stretch =
        m_step == Step::Room ? InputCheck::Stretch::Room : InputCheck::Stretch::Notes;
    m_check->feed(stretch, samples.data(), static_cast<int>(samples.size()));
    if (m_step == Step::Room && m_check->heardMs(InputCheck::Stretch::Room) >= RoomMs) {
        m_floorDb = m_check->findings().noiseFloorDb;
        moveTo(Step::Notes);
    } else if (m_step == Step::Notes && m_check->heardMs(InputCheck::Stretch::Notes) >= NotesMs) {
        // Copied out before the reset destroys the check that holds them.
        const InputFindings found = m_check->findings();
        m_check.reset();
        moveTo(Step::Idle);
        Q_EMIT finished(found);
    }
}

} // namespace kelvaro
