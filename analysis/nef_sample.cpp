/*
 * Buffers the names and full coefficient rows while the file streams, since the number of objects
 * is known only at its end, then copies the analysed columns into a matrix sized to fit.
 */
#include "analysis/nef_sample.h"

#include "analysis/nef_objects.h"
#include "pca/coefficient_flags.h"

namespace tellix {

Result<NefSample> ReadNefSample(const std::filesystem::path& path, const std::vector<int>& flags) {
  const std::vector<int> analysed = AnalysedIndices(flags);
  std::vector<std::vector<double>> rows;
  NefSample sample;
  const auto harmonics = ForEachNefObject(path, [&](const NefRecord& record) {
    sample.names.push_back(record.name);
    rows.push_back(record.values);
  });
  if (!harmonics) return harmonics.status().InFile(path);
  // There are four coefficients to a harmonic, so 20 harmonics need 80 flags. This must hold
  // before the copy below, which indexes each row with positions taken from the flags.
  if (4 * *harmonics != static_cast<int>(flags.size()))
    return Status(StatusCode::Refused, "the NEF file holds " + std::to_string(*harmonics) +
                                           " harmonics per object, the PCA result " +
                                           std::to_string(flags.size() / 4))
        .InFile(path);
  sample.analysed.resize(static_cast<Eigen::Index>(rows.size()),
                         static_cast<Eigen::Index>(analysed.size()));
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t k = 0; k < analysed.size(); ++k)
      sample.analysed(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(k)) =
          rows[i][static_cast<std::size_t>(analysed[k])];
  return sample;
}

}  // namespace tellix
