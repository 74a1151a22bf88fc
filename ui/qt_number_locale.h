// Every program calls UseCNumericLocale() right after creating its
// QApplication. Qt sets the C library's locale from the environment, and
// under many users' locales printf and strtod would then use a decimal comma.
#pragma once

namespace tellix {

// Sets the C library's LC_NUMERIC to "C", leaving the other categories (and
// Qt's own QLocale) as they are.
void UseCNumericLocale();

}  // namespace tellix
