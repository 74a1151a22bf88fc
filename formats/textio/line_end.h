// Every text file the suite writes ends its lines with CR LF, written in
// binary mode so that no platform translates it.
#pragma once

#include <string_view>

namespace tellix {

inline constexpr std::string_view kLineEnd = "\r\n";

}  // namespace tellix
