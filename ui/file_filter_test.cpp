#include "ui/file_filter.h"

#include <gtest/gtest.h>

namespace tellix {
namespace {

TEST(QtFileFilterTest, ConvertsTheVclForm) {
  struct Case {
    const char* vcl;
    const char* qt;
  };
  const Case kCases[] = {
      {"CHainCode(CHC) File(s)|*.chc|All File(s)|*.*",
       "CHainCode(CHC) File(s) (*.chc *.CHC);;All File(s) (*)"},
      {"Bitmaps|*.bmp;*.dib", "Bitmaps (*.bmp *.BMP *.dib *.DIB)"},
      {"Bitmaps|*.bmp; *.BMP", "Bitmaps (*.bmp *.BMP)"},  // no name twice, spaces ignored
      {"Upper|*.NEF", "Upper (*.nef *.NEF)"},             //
      {"Mixed|*.Pcr", "Mixed (*.pcr *.PCR *.Pcr)"},       // also as written
      {"Numbered|*.001", "Numbered (*.001)"},             // no letters, one pattern
      {"Any|*", "Any (*)"},                               //
      {"Named|result.txt", "Named (result.txt)"},         // not an extension: as written
      {"|*.txt", "(*.txt *.TXT)"},                        // no description
      {"Text|*.txt|Dangling", "Text (*.txt *.TXT)"},      // description without patterns
      {"Empty||Text|*.txt", "Text (*.txt *.TXT)"},        //
      {"", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.vcl);
    EXPECT_EQ(QtFileFilter(QString::fromUtf8(c.vcl)).toStdString(), c.qt);
  }
}

}  // namespace
}  // namespace tellix
