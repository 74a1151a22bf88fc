// Converts a file filter in the "Text|*.txt|All|*.*" form the programs use
// into the name filter string Qt's file dialog takes.
#pragma once

#include <QString>

namespace tellix {

// "CHainCode(CHC) File(s)|*.chc|All File(s)|*.*" gives
// "CHainCode(CHC) File(s) (*.chc *.CHC);;All File(s) (*)".
// Pairs of description and patterns, the patterns separated by ";". Each
// "*.ext" pattern matches both letter cases, since Linux names are
// case-sensitive; "*.*" matches every name. A description without patterns
// is dropped; an empty input gives an empty string (no filter).
QString QtFileFilter(const QString& vclFilter);

}  // namespace tellix
