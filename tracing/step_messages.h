// The chain coder's messages: what a failed step says, and its caption.
#pragma once

#include "formats/message_captions.h"

namespace tellix {

// Both members point to string literals, which last for the whole run, so a message can be copied
// and kept freely and nothing has to be released.
struct StepMessage {
  const char* text;
  const char* caption;
};

// Being `inline constexpr`, this and the messages below can stand in a header that several sources
// include, without a second definition when they are linked.
inline constexpr StepMessage kNoTempFolderMessage = {
    "Cannot Find TEMP(TMP) Dir. Please Set Your Environment Appropriately.", "Environment Error"};
inline constexpr StepMessage kNoFilesMessage = {"Select image files from 'Files' menu!",
                                                "Please select image files"};
// Unlike its neighbours, this one reports an end and no error: the caption says that the work is
// completed.
inline constexpr StepMessage kAllProcessedMessage = {"All image files have been processed!",
                                                     "Work Completed"};
// This names the copy back from ~work2.bmp to ~work1.bmp, the opposite direction of kCopyMessage.
// Three messages share the caption "File Convert Error", so the text has to tell them apart.
inline constexpr StepMessage kPartialBmpMessage = {"Cannot convert from ~work2.bmp to ~work1.bmp",
                                                   "File Convert Error"};
// This is the way from the bitmap to the .wrk file; the next message is for the way back.
inline constexpr StepMessage kRastolaConvMessage = {"Cannot convert from ~work1.bmp to ~work1.wrk",
                                                    "File Convert Error"};
inline constexpr StepMessage kWork1pBmpConvMessage = {
    "Cannot convert from ~work1.wrk to ~work1.bmp", "File Convert Error"};
inline constexpr StepMessage kLookupFilterMessage = {"Cannot Change color", "Lookup Filter Error"};
inline constexpr StepMessage kEroDilMessage = {"EroDil Filter cannot be completed",
                                               "EroDil Filter Error"};
inline constexpr StepMessage kDilEroMessage = {"DilEro Filter cannot be completed",
                                               "DilEro Filter Error"};
inline constexpr StepMessage kLabelingMessage = {"Object Labeling cannot be completed",
                                                 "Labeling Error"};
inline constexpr StepMessage kChainCodingMessage = {"Cannot get chain code", "Chain Coding Error"};
// The work bitmap could not be saved before a step: the folder is full or
// gone.
inline constexpr StepMessage kCopyMessage = {"Cannot copy ~work1.bmp to ~work2.bmp",
                                             kFileErrorCaption};
inline constexpr StepMessage kSeparateMessage = {"Cannot separate touching objects",
                                                 "Separation Error"};
inline constexpr StepMessage kHistogramMessage = {"Cannot make the histogram", "Histogram Error"};
}  // namespace tellix
