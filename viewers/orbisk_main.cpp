// Orbisk: shows the outlines of a normalised elliptic Fourier (.nef) file.
#include <iostream>

#include "ui/program_options.h"
#include "viewers/nef_viewer.h"
#include "viewers/viewer_main.h"

int main(int argc, char** argv) {
  if (const auto answered =
          tellix::AnswerHelpOrVersion(tellix::kOrbiskProgram, argc, argv, std::cout))
    return *answered;
  return tellix::RunViewer(argc, argv, std::make_unique<tellix::NefViewer>());
}
