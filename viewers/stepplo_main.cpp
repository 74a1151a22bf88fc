// Stepplo: shows the outlines of a chain code (.chc) file.
#include "viewers/chain_viewer.h"
#include "viewers/viewer_main.h"

int main(int argc, char** argv) {
  return tellix::RunViewer(argc, argv, std::make_unique<tellix::ChainViewer>());
}
