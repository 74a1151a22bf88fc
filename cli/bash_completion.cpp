/*
 * Writes bash scripts from the command and option tables, so that a new option is completed
 * without a change here. For tellix a fixed preamble with the shell helpers comes first, then a
 * switch on the command's name whose branches WriteCommandCase fills; a window program needs only
 * one complete line. Table texts go between single quotes as they are, so they must not contain
 * one.
 */
#include "cli/bash_completion.h"

#include <string>
#include <vector>

#include "cli/command_list.h"

namespace tellix {
namespace {

// The choices a value's name offers: "dark|bright" -> "dark bright"; only
// the words of lower-case letters ("auto|T" -> "auto").
std::string Choices(const std::string& value) {
  std::string words;
  std::size_t start = 0;
  while (start <= value.size()) {
    // After the last bar find gives npos, which min turns into the text's end; `start` then passes
    // the size and the loop stops. For "auto|T" the bars are at 4 and 6, and `start` ends at 7.
    const std::size_t bar = std::min(value.find('|', start), value.size());
    const std::string word = value.substr(start, bar - start);
    if (!word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos)
      words += (words.empty() ? "" : " ") + word;
    start = bar + 1;
  }
  // Without a bar the text is a placeholder such as "file" and not a choice, even if it is in
  // lower case.
  return value.find('|') == std::string::npos ? "" : words;
}

// The shell words that complete files of `files` (OptionSpec::files).
std::string FileCompletion(const std::string& files) {
  if (files == "/") return "_tellix_files /";
  if (files == "*") return "_tellix_files";
  // An empty text, as an operand may have, becomes '' and makes the helper offer any file.
  return "_tellix_files '" + files + "'";
}

// clang-format off
constexpr const char* kPreamble = R"sh(# bash completion for tellix, made from its commands' tables
shopt -s extglob

# Files whose extension is one of $1 ("chc|nef", any case), and folders;
# folders only for "/", any file for nothing.
_tellix_files() {
  local IFS=$'\n' cur=${COMP_WORDS[COMP_CWORD]}
  compopt -o filenames 2>/dev/null
  if [[ $1 == / ]]; then
    COMPREPLY=($(compgen -d -- "$cur"))
  elif [[ -z $1 ]]; then
    COMPREPLY=($(compgen -f -- "$cur"))
  else
    local extensions=$1 upper=${1^^}
    COMPREPLY=($(compgen -d -- "$cur") $(compgen -f -X "!*.@($extensions|$upper)" -- "$cur"))
  fi
}

_tellix() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
)sh";
// clang-format on

void WriteCommandCase(const CommandSpec& cmd, std::ostream& out) {
  out << "    " << cmd.name << ")\n      case $prev in\n";
  std::string names;
  for (const OptionSpec& option : AllOptions(cmd)) {
    names += option.name + " ";
    // A flag gets no branch, so the word after it is completed as an option or operand.
    if (!option.takesValue) continue;
    out << "        " << option.name << ") ";
    if (*option.files)
      out << FileCompletion(option.files);
    else if (const std::string choices = Choices(option.value); !choices.empty())
      out << "COMPREPLY=($(compgen -W '" << choices << "' -- \"$cur\"))";
    else
      out << ":";  // a number or a text to type
    // The return keeps the general completion after "esac" from replacing what this branch found.
    out << "; return ;;\n";
  }
  out << "      esac\n"
      << "      if [[ $cur == -* ]]; then\n"
      << "        COMPREPLY=($(compgen -W '" << names << "--help' -- \"$cur\"))\n"
      << "      else\n        " << FileCompletion(cmd.operandFiles) << "\n      fi ;;\n";
}

}  // namespace

void WriteTellixCompletion(std::ostream& out) {
  std::string commands;
  for (const CommandSpec* cmd : CommandSpecs()) commands += std::string(cmd->name) + " ";
  out << kPreamble << "  local commands='" << commands << "'\n"
      << "  if ((COMP_CWORD == 1)); then\n"
      << "    COMPREPLY=($(compgen -W \"$commands help --help --version\" -- \"$cur\"))\n"
      << "    return\n  fi\n"
      << "  case ${COMP_WORDS[1]} in\n"
      << "    help)\n"
      << "      ((COMP_CWORD == 2)) && COMPREPLY=($(compgen -W \"$commands\" -- \"$cur\")) ;;\n";
  // These branches join the "help)" one in the same case statement, which is closed below.
  for (const CommandSpec* cmd : CommandSpecs()) WriteCommandCase(*cmd, out);
  out << "  esac\n}\ncomplete -F _tellix tellix\n";
}

void WriteProgramCompletion(const WindowProgramSpec& program, std::ostream& out) {
  out << "# bash completion for " << program.name << ", made from its table\n";
  if (!*program.operandFiles) {
    out << "complete -W '--help --version' " << program.name << "\n";
    return;
  }
  // -X removes what matches and its leading "!" reverses that: "chc|nef" gives
  // '!*.@(chc|nef|CHC|NEF)', which keeps these files. plusdirs adds the folders.
  std::string upper = program.operandFiles;
  // toupper is undefined for negative values, which a plain char may hold.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  out << "shopt -s extglob\n"
      << "complete -o filenames -o plusdirs -f -X '!*.@(" << program.operandFiles << "|" << upper
      << ")' " << program.name << "\n";
}

}  // namespace tellix
