// One line of the temporary chain file, in which the tracer hands the
// outlines to the chain coder: the number of codes plus one, then " " and
// each code, then " -1" and the line end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tellix {

// Appends the line of one outline to `text`.
void AppendChainLine(const std::vector<std::int8_t>& codes, std::string& text);

}  // namespace tellix
