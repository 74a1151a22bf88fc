// tellix run IMAGE_DIR -o OUT_DIR [options]
//
// The whole pipeline on a folder of images with the programs' defaults:
// trace, efa, pca, scores, contours, report and pages, each stage the same
// unit its own command runs, so every file equals the one that command
// writes. The outputs are OUT_DIR/<name>.chc, .nef, .pcr, .pcs, .pcc, .txt
// and .pdf, <name> being the image folder's name unless --name says
// otherwise. `tellix run --help` lists the options that override each
// default.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace tellix {

// The exit status of a run that wrote all its files but skipped images
// (that failed or held no object) or records (that could not be
// converted), which its summary lists.
inline constexpr int kRunSkippedStatus = 3;

// Runs the pipeline on its arguments (without "run"): the summary goes to
// `out`, the stages' messages to `err`. Returns the exit status: 0 done,
// 1 a stage failed or too little was traced to analyse, 2 a usage error,
// kRunSkippedStatus done with images or records skipped.
int RunPipeline(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace tellix
