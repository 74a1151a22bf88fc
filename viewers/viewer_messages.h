// What the viewers tell the user about a record they cannot show, one
// definition of each message box.
#pragma once

#include "formats/chain_messages.h"
#include "formats/message_captions.h"

namespace tellix {

struct ViewerMessage {
  const char* text;
  const char* caption;
  bool errorIcon;  // else a box with no icon
};

inline constexpr ViewerMessage kEndOfDataMessage{"End of data!", "Message", false};

// Orbisk.
inline constexpr ViewerMessage kMemoryAllocationMessage{"Memory Allocaiton Error", "Error", true};
inline constexpr ViewerMessage kMissingCoefficientsMessage{"Cannot find all Fourier coefficients",
                                                           kDataFormatErrorCaption, false};

// Stepplo.
inline constexpr ViewerMessage kMissingInfoMessage{"Cannot find size and starting-point data!",
                                                   kDataFormatErrorCaption, false};
inline constexpr ViewerMessage kMissingTerminatorMessage{"Cannot find the terminal of chain-code!",
                                                         kDataFormatErrorCaption, false};
inline constexpr ViewerMessage kChainTooLongMessage{kChainTooLongText, kMemoryErrorCaption, true};

}  // namespace tellix
