// tellix pages IN.pcc -o OUT.pdf [--per-page N] [--arrange row|column]
//              [--kinds overlapped,minus,mean,plus] [--png DIR] [--dpi N]
//
// Lays out the contours of a .pcc file on A4 pages as the print program
// prints them, one PDF page per page of the layout, with the option window's
// defaults unless options say otherwise; --png also writes one picture per
// page.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace tellix {

// Runs the command on its arguments (without "pages"). Returns the exit
// status: 0 done, 1 the file could not be read or written, 2 a usage error.
int RunPages(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace tellix
