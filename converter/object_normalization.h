// The step a conversion job applies to every object: the analysis of its
// chain, the normalisation by the method chosen for the whole job and, when
// asked, the half turn after it. The converter window and the command line
// both convert objects through ConvertObject, so that they write the same
// coefficients.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "converter/normalization.h"
#include "formats/elliptic_fourier.h"
#include "formats/polygon_outline.h"

namespace tellix {

enum class NormMethod { FirstHarmonic, LongestRadius };

// Sees the chain's walk and its raw coefficients before they are normalised
// (the converter draws its left display from them).
using RawCoefficientsView = std::function<void(const ChainGeometry&, const HarmonicTable&)>;

// Fills `table` (N = table.harmonics()) with the normalised coefficients of
// the chain `codes`, which holds at least one code: analyses it, shows the
// raw result to `showRaw` (if set), normalises by `method` and then, when
// `halfTurn`, turns it by half a turn. OutOfMemory when the analysis has no
// room for its work arrays.
NormalizeStatus ConvertObject(std::span<const std::int16_t> codes, NormMethod method, bool halfTurn,
                              HarmonicTable& table, const RawCoefficientsView& showRaw = {});

// The same for a checked polygon (CheckPolygon): its analysis, the same
// normalisation and half turn, so that a chain's polygon gives the chain's
// coefficients.
NormalizeStatus ConvertOutline(const std::vector<PolygonPoint>& points, NormMethod method,
                               bool halfTurn, HarmonicTable& table);

// The message for a conversion that failed, naming the object.
std::string NormalizeFailureText(NormalizeStatus status, NormMethod method,
                                 const std::string& name);

inline constexpr const char* kInsufficientMemoryText = "Insufficient Memory Available!";

}  // namespace tellix
