// Stepplo: shows the outlines of a chain code (.chc) file.
#include <iostream>

#include "ui/program_options.h"
#include "viewers/chain_viewer.h"
#include "viewers/viewer_main.h"

int main(int argc, char** argv) {
  if (const auto answered =
          tellix::AnswerHelpOrVersion(tellix::kStepploProgram, argc, argv, std::cout))
    return *answered;
  return tellix::RunViewer(argc, argv, std::make_unique<tellix::ChainViewer>());
}
