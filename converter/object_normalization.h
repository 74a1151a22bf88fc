// The normalisation a conversion job applies to every object, by the
// method chosen for the whole job.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "converter/normalization.h"

namespace tellix {

enum class NormMethod { FirstHarmonic, LongestRadius };

// Normalises the raw coefficients of the chain `codes` in place: by the
// first harmonic, or by the longest radius from the raw centre A0, C0.
NormalizeStatus NormalizeObject(std::span<const std::int16_t> codes, NormMethod method,
                                HarmonicTable& table);

// The message for a normalisation that failed, naming the object.
std::string NormalizeFailureText(NormalizeStatus status, NormMethod method,
                                 const std::string& name);

inline constexpr const char* kInsufficientMemoryText = "Insufficient Memory Available!";

}  // namespace tellix
