#include "cli/command_list.h"

namespace tellix {

std::span<const CommandSpec* const> CommandSpecs() {
  // Built on first use, since the specs are defined in other files.
  static const CommandSpec* const kSpecs[] = {
      &kTraceSpec,       &kEfaSpec,    &kPcaSpec,          &kScoresSpec,  &kContoursSpec,
      &kHarmonicsSpec,   &kMergeSpec,  &kMeasuresSpec,     &kReportSpec,  &kPagesSpec,
      &kMorphospaceSpec, &kShapesSpec, &kDiscriminateSpec, &kClusterSpec, &kRunSpec,
  };
  return kSpecs;
}

const CommandSpec* FindCommandSpec(const std::string& name) {
  for (const CommandSpec* cmd : CommandSpecs())
    if (name == cmd->name) return cmd;
  return nullptr;
}

}  // namespace tellix
