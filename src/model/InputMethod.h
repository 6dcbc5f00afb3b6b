#pragma once

namespace kelvaro {

// How an answer was given: the engine takes it with each answer and the
// history keeps it as its number (stored files rely on these values).
enum class InputMethod { Mouse = 0, Keyboard, Microphone };

} // namespace kelvaro
