/*
 * Makes the C library use a decimal point in numbers.
 */
#include "ui/qt_number_locale.h"

#include <clocale>

namespace tellix {

void UseCNumericLocale() {
  std::setlocale(LC_NUMERIC, "C");
}

}  // namespace tellix
