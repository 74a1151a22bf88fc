// Orbisk: shows the outlines of a normalised elliptic Fourier (.nef) file.
#include "viewers/nef_viewer.h"
#include "viewers/viewer_main.h"

int main(int argc, char** argv) {
  return tellix::RunViewer(argc, argv, std::make_unique<tellix::NefViewer>());
}
