/*
 * Allocates one row more than the harmonics, so harmonic n sits at index n.
 */
#include "formats/harmonic_table.h"

#include <algorithm>

namespace tellix {

HarmonicTable::HarmonicTable(int harmonics)
    : rows_(static_cast<std::size_t>(std::max(harmonics, 1)) + 1) {}

}  // namespace tellix
