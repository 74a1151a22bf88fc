// What the chain code readers tell the user about a record they cannot
// take, one text for every program.
#pragma once

#include <string>

namespace tellix {

inline constexpr const char* kChainTooLongText = "ChainCode is too long!";
inline constexpr const char* kMemoryErrorCaption = "Memory Error";

// A record whose terminator follows its information tokens at once.
inline std::string EmptyChainText(const std::string& name) {
  return "ChainCode of " + name + " is empty! The object cannot be analysed.";
}

}  // namespace tellix
