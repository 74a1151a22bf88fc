/*
 * Turns a status into a fixed English text for messages. The strings are literals, so the caller
 * may keep the pointer and must not free it.
 */
#include "pca/pca_status.h"

namespace tellix {

const char* PcaStatusText(PcaStatus status) {
  // Has no default label, so a compiler that warns about unhandled enumerators can point out a
  // status added without a text.
  switch (status) {
    case PcaStatus::Done:
      return "done";
    case PcaStatus::BadRequest:
      return "the request file is not in its layout";
    case PcaStatus::NefUnreadable:
      return "the NEF file cannot be opened";
    case PcaStatus::TooFewObjects:
      return "the NEF file holds fewer than two objects";
    case PcaStatus::RecordCutShort:
      return "a record of the NEF file is cut short or holds a token that is not a number";
    case PcaStatus::NotFinite:
      return "a coefficient of the NEF file, or a sum or product of them, is not a finite number";
    case PcaStatus::ConstantCoefficient:
      return "an analysed coefficient has the same value in every object, so it has no "
             "correlation";
    case PcaStatus::ResultIsNef:
      return "the result file would replace the NEF file";
    case PcaStatus::ResultUnwritable:
      return "the result file cannot be written";
    case PcaStatus::OutOfMemory:
      return "not enough memory";
    case PcaStatus::NoEigenvalues:
      return "the eigenvalues cannot be computed";
    case PcaStatus::Failed:
      break;
  }
  // Reached by Failed and also by a number cast to PcaStatus that matches no enumerator, so the
  // result is never null.
  return "an unexpected error";
}

}  // namespace tellix
