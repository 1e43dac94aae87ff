#pragma once

#include <QByteArray>

#include <cstdint>

// A plausible project text from a seed: the known sections in their order, TAB-separated rows, numbers where
// numbers belong, piles that mostly hold every statement once, ratings mostly in their range, sometimes a
// cluster table and its adjustments, in Windows-1252 or in UTF-8 with its mark. Mutations of such inputs land
// in the parts of the reader that matter instead of in its refusal of noise. The same seed gives the same
// text.
QByteArray GeneratedProjectText(std::uint32_t seed);
