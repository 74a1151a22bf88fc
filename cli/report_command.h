// tellix report RESULT.pcr -o OUT.txt
//               [--blocks info,mean,std,matrix,eigenvalues,eigenvectors]
//
// Writes the PCA report the analysis program writes for the same ticks,
// byte for byte; without --blocks, the report option dialog's default
// ticks. The "Results File" value is the result path as given, made
// absolute; everything else comes from the file.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace tellix {

// Runs the command on its arguments (without "report"): the summary goes to
// `out`, messages to `err`. Returns 0 done, 1 the report failed, 2 a usage
// error.
int RunReport(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace tellix
