// What a conversion job tells the user, with the caption of each message
// box. The chain reader's and the analysis' own texts are in
// formats/chain_messages.h and converter/object_normalization.h, the texts
// the command line prints too in converter/conversion_texts.h.
#pragma once

#include "converter/conversion_texts.h"
#include "formats/message_captions.h"

namespace tellix {

// Writing the .nef file over the chain code file would destroy the input
// before it is read.
inline constexpr const char* kNefIsChcText =
    "NEF file is the CHC file itself! Please choose another NEF file name.";
inline constexpr const char* kCantWriteNefText =
    "Can't write NEF file! The records saved before stay in it.";

inline constexpr const char* kMemoryAllocateErrorCaption = "Memory Allocate Error";
inline constexpr const char* kInsufficientMemoryAtStartText = "Insufficient Memory!";

inline constexpr const char* kJobCompletedCaption = "Job Completed";
inline constexpr const char* kJobCompletedText = "Current job is completed!";
inline constexpr const char* kJobErrorCaption = "Job Error";
inline constexpr const char* kJobFailedText = "Current job end in failure!";

inline constexpr const char* kConfirmationCaption = "Confirmation";
inline constexpr const char* kExitRunningJobText =
    "Current Job doesn't completed. Do you exit from this application?";

}  // namespace tellix
