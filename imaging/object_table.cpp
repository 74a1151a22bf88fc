/*
 * Copies the objects in order, drops those past the limit and adds the zero record, so the table
 * needs room for one record more than it copies.
 */
#include "imaging/object_table.h"

#include <algorithm>

namespace tellix {

void FillObjectTable(const std::vector<LabeledObject>& objects, ObjectRecord* table) {
  const std::size_t count = std::min<std::size_t>(objects.size(), kMaxTableObjects);
  for (std::size_t i = 0; i < count; ++i)
    table[i] = {objects[i].area, objects[i].sx, objects[i].sy};
  table[count] = {0, 0, 0};
}

}  // namespace tellix
