// Every tellix command's declaration (command_options.h), each defined in
// its NAME_options.cpp, and the list of them in pipeline order: the program's
// commands, its help and its manual page are made from that list.
#pragma once

#include <span>

#include "cli/command_options.h"

namespace tellix {

extern const CommandSpec kTraceSpec;
extern const CommandSpec kEfaSpec;
extern const CommandSpec kPcaSpec;
extern const CommandSpec kScoresSpec;
extern const CommandSpec kContoursSpec;
extern const CommandSpec kHarmonicsSpec;
extern const CommandSpec kMergeSpec;
extern const CommandSpec kMeasuresSpec;
extern const CommandSpec kReportSpec;
extern const CommandSpec kPagesSpec;
extern const CommandSpec kMorphospaceSpec;
extern const CommandSpec kShapesSpec;
extern const CommandSpec kDiscriminateSpec;
extern const CommandSpec kClusterSpec;
extern const CommandSpec kRunSpec;

std::span<const CommandSpec* const> CommandSpecs();

// The command of that name, or null.
const CommandSpec* FindCommandSpec(const std::string& name);

}  // namespace tellix
