// What the analysis program tells the user when one of its libraries fails,
// one text for the program and for the batch commands.
#pragma once

namespace tellix {

inline constexpr const char* kPcaFailedText = "Failed in calculating Principal Component";
inline constexpr const char* kPcaFailedCaption = "Tavoro Error";
inline constexpr const char* kScoresFailedText = "Failed in calculating PC score";
inline constexpr const char* kScoresFailedCaption = "Scorvel Error";
inline constexpr const char* kContoursFailedText =
    "Failed in reconstruct Principal Components Contours";
inline constexpr const char* kContoursFailedCaption = "Drawlen Error";

}  // namespace tellix
