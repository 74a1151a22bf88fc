/*
 * Declares the measures command as constant data: its options, its help text and RunMeasures, the
 * function that carries it out.
 */
#include "cli/command_list.h"
#include "cli/group_option.h"
#include "cli/measures_command.h"

namespace tellix {
namespace {

const OptionSpec kOptions[] = {
    {"-o", true, "OUT.csv", "the table to write", "", "csv"},
    kGroupsOption,
    kTableOption,
    kFactorOption,
};

}  // namespace

// Designated initializers must follow the order in which CommandSpec declares its members, so a
// new one goes in at its place there. Circularity as described is 1 for a circle: radius 1 gives 4
// pi * pi / (2 pi)^2 = 1.
const CommandSpec kMeasuresSpec = {
    .name = "measures",
    .operands = "IN.chc -o OUT.csv",
    .operandFiles = "chc",
    .summary = "area, perimeter and simple shape measures of every traced object",
    .description =
        "Area: the object's pixels. Perimeter: of the object's edge, each chain step\n"
        "counted by its length along the outline's local direction, plus pi for the half\n"
        "pixel between the chain and the edge. Centroid size: the root mean square\n"
        "distance of the outline from its centroid. Circularity: 4 pi area / perimeter^2.\n"
        "Elongation: the major over the minor axis of the first-harmonic ellipse.\n"
        "Millimetres from the record's area per pixel; empty without a scale.\n",
    .options = kOptions,
    .run = RunMeasures,
};

}  // namespace tellix
