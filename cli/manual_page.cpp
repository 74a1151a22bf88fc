/*
 * Lays out manual pages as roff source from the tables of commands and window programs. The two
 * public functions stream a page from top to bottom, so the order of their calls is the order of
 * the sections. Summaries, help texts and descriptions from the tables go through Roff, while the
 * fixed literals already carry their escapes and would be spoiled by a second pass. Nothing here
 * tests the stream; that is left to the caller.
 */
#include "cli/manual_page.h"

#include <sstream>
#include <string>

#include "cli/command_list.h"
#include "tellix_version.h"

namespace tellix {
namespace {

// A text as roff prints it: backslashes and hyphens escaped, a line that
// would start with a control character guarded.
std::string Roff(const std::string& text) {
  std::string escaped;
  // The start of the text counts as a line start, wherever the caller puts it. So ".txt" becomes
  // "\&.txt" even in mid-line, which does no harm because \& prints nothing.
  bool lineStart = true;
  for (char c : text) {
    if (lineStart && (c == '.' || c == '\'')) escaped += "\\&";
    if (c == '\\')
      escaped += "\\e";
    else if (c == '-')
      escaped += "\\-";
    else
      escaped += c;
    lineStart = c == '\n';
  }
  return escaped;
}

// A summary line as a sentence: "Trace ... codes.\n".
std::string Sentence(std::string summary) {
  // The cast to unsigned char matters because std::toupper is undefined for negative values, which
  // a plain char may hold.
  summary[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(summary[0])));
  return summary + ".\n";
}

void WriteHeader(const std::string& name, std::ostream& out) {
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The empty third argument is the date, so the page does not change with the day it is built.
  out << ".TH " << upper << " 1 \"\" \"Tellix " << kVersion << "\" \"Tellix\"\n";
}

void WriteOption(const OptionSpec& option, std::ostream& out) {
  // .TP takes the next line as the tag and what follows as its indented text. .BI sets its
  // arguments in bold and italic by turns and joins them without a space, so the space before the
  // value stands inside the quotes: .BI \-o " OUT.csv".
  out << ".TP\n" << (option.takesValue ? ".BI " : ".B ") << Roff(option.name);
  if (option.takesValue) out << " \" " << Roff(option.value) << "\"";
  out << "\n" << Roff(option.help);
  if (*option.fallback) out << " (default: " << Roff(option.fallback) << ")";
  out << "\n";
}

void WriteCommand(const CommandSpec& cmd, std::ostream& out) {
  // The synopsis is one quoted argument of .SS, so it must hold no double quote, which Roff passes
  // through unchanged.
  out << ".SS \"" << Roff(Synopsis(cmd)) << "\"\n" << Roff(Sentence(cmd.summary));
  // The description must end with a newline, or the macro written next would be printed as text.
  if (*cmd.description) out << ".PP\n" << Roff(cmd.description);
  for (const OptionSpec& option : cmd.options) WriteOption(option, out);
  for (const CommandSpec* target : ForwardTargets(cmd)) {
    out << ".PP\nHanded to \\fB" << kProgramName << " " << Roff(target->name) << "\\fR:\n";
    for (const OptionSpec& option : OptionsHandedTo(cmd, target)) WriteOption(option, out);
  }
}

constexpr const char* kSeeAlso = "rimtrace, harmonex, stepplo, orbisk, tavoro, pagette, tellix";

void WriteSeeAlso(const std::string& self, std::ostream& out) {
  out << ".SH SEE ALSO\n";
  // std::ws drops the blank after each comma, so that names compare equal to `self`. The separator
  // stays empty until a name is written: for rimtrace the list starts at harmonex, without a stray
  // comma.
  std::istringstream names(kSeeAlso);
  std::string sep;
  for (std::string name; std::getline(names >> std::ws, name, ',');) {
    if (name == self) continue;
    out << sep << ".BR " << name << " (1)";
    sep = ",\n";
  }
  out << "\n";
}

}  // namespace

void WriteTellixManual(std::ostream& out) {
  WriteHeader(kProgramName, out);
  out << ".SH NAME\ntellix \\- the outline analysis of images in batches, without windows\n"
      << ".SH SYNOPSIS\n.B tellix\n.I COMMAND\n[\\fIARGUMENT\\fR]...\n.br\n.B tellix\n"
      << "help [\\fICOMMAND\\fR] | \\-\\-help | \\-\\-version\n"
      << ".SH DESCRIPTION\nEach command runs one step of the analysis on files, writing the same "
         "file the window program of that step writes for the same choices, and prints a "
         "summary line. Every command takes \\fB\\-\\-help\\fR (or \\fB\\-h\\fR); a file whose "
         "name begins with \\(lq\\-\\(rq goes after \\fB\\-\\-\\fR.\n"
      << ".SH COMMANDS\n";
  for (const CommandSpec* cmd : CommandSpecs()) WriteCommand(*cmd, out);
  out << ".SH EXIT STATUS\n.TP\n0\nThe command did all it was asked.\n.TP\n1\n"
         "A file could not be read or written, or held what the command cannot work on; "
         "for \\fBtrace\\fR and \\fBefa \\-\\-keep\\-going\\fR also an image or a record that "
         "was skipped, the output being complete without it.\n.TP\n2\n"
         "A mistake on the command line; the usage follows the message.\n.TP\n3\n"
         "For \\fBrun\\fR: every file written, but images or records were skipped; the "
         "summary names them.\n";
  WriteSeeAlso(kProgramName, out);
}

void WriteProgramManual(const WindowProgramSpec& program, std::ostream& out) {
  WriteHeader(program.name, out);
  // The form "name \- summary" on one line is what man's index reads for whatis and apropos, so
  // the summary must not contain a line break.
  out << ".SH NAME\n"
      << program.name << " \\- " << Roff(program.summary) << "\n"
      << ".SH SYNOPSIS\n.B " << program.name << "\n";
  if (*program.operands) out << Roff(program.operands) << "\n";
  out << ".br\n.B " << program.name << "\n\\-\\-help | \\-\\-version\n"
      << ".SH DESCRIPTION\n"
      << Roff(program.description)
      << ".SH OPTIONS\n.TP\n.BR \\-h \", \" \\-\\-help\nPrint the help and exit.\n"
      << ".TP\n.B \\-\\-version\nPrint the version and exit.\n"
      << ".PP\nThe options of Qt's applications, as \\fB\\-platform offscreen\\fR, are taken "
         "too.\n";
  WriteSeeAlso(program.name, out);
}

}  // namespace tellix
