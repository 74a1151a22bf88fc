// The object table that the labeling fills for the caller and the tracer
// reads back: at most 256 objects, ended by a record whose Area is 0.
#pragma once

#include <vector>

#include "imaging/labeling.h"
#include "imaging/pixolen.h"

namespace tellix {

inline constexpr int kObjectTableSize = PIXOLEN_OBJECT_TABLE_SIZE;
inline constexpr int kMaxTableObjects = kObjectTableSize - 1;

// Writes the first kMaxTableObjects objects and the ending record.
void FillObjectTable(const std::vector<LabeledObject>& objects, ObjectRecord* table);

}  // namespace tellix
