// tellix pca IN.nef -o OUT.pcr [--harmonics H] [--coefficients abcd]
//            [--correlation]
//
// Runs the principal component analysis as the analysis program does: reads
// the NEF file's header, hands a request file in a private folder to the PCA
// library and reports how it went.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace tellix {

// Runs the command on its arguments (without "pca"): the summary goes to
// `out`, messages to `err`. Returns the exit status: 0 done, 1 the analysis
// failed, 2 a usage error.
int RunPca(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace tellix
