#pragma once

#include <optional>

namespace kelvaro {

// The frequency of a steady tone whose note is known to within a quarter
// tone, to a fraction of a cent: what a voice's own notes are measured by
// before they are tuned. McLeod's detector finds the period, searching only
// a fifth either side of nearHz, so that neither a strong octave nor a weak
// fundamental is taken for the note; the correlation at the multiple of
// that period nearest half the frame then pins it down, since a fraction
// of a sample there is spread over many periods.
//
// Nothing for a frame without a clear period near nearHz, or too short to
// hold two periods of a fifth below it.
std::optional<double> toneFrequency(const float* samples, int n, int sampleRate, double nearHz);

} // namespace kelvaro
