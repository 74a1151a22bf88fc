/*
 * Derives the four work paths from one private folder, which is declared first because removal_
 * and the paths read it.
 */
#include "tracing/work_files.h"

namespace tellix {

WorkFiles::WorkFiles()
    : folder_("rimtrace_"),
      removal_(folder_.path()),
      work1Bmp_((folder_.path() / "~work1.bmp").string()),
      work2Bmp_((folder_.path() / "~work2.bmp").string()),
      base_((folder_.path() / "~work1").string()),
      tempChc_((folder_.path() / "~temp.chc").string()) {}

}  // namespace tellix
