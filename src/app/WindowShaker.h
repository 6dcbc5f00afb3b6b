#pragma once

#include <functional>

class QWidget;

namespace kelvaro {

class RandomSource;

// Shakes a window for 200 ms by jumping it up to 19 pixels around its
// place, then puts it back exactly where it was. It blocks the caller and
// handles no events; the moves are flushed to the display as they happen.
// `now` gives milliseconds and is a seam for tests.
void ShakeWindow(QWidget& window, RandomSource& random, const std::function<long long()>& now);

// The same on the steady clock.
void ShakeWindow(QWidget& window, RandomSource& random);

} // namespace kelvaro
