// The checks of a whole ORBFIX command line: one command, only the options
// that go with it, each flag once; then the readers of its values and words.
#include <string>
#include <vector>

#include "fix/command/command_input.hpp"
#include "fix/command/command_parts.hpp"
#include "fix/text/number_reader.hpp"

namespace orbfix {

namespace {

// Each flag once, and no word that is neither an option nor a command's.
void check_flags_and_extras(const ArgumentTexts& t) {
  for (const char* f : flags) {
    if (t.count_of(f) > 1) throw InputError{std::string(f) + " is given twice"};
  }
  if (t.extras.empty()) return;
  const std::string& e = t.extras.front();
  throw InputError{e.starts_with("-") && !decimal_number(e) ? "unknown option \"" + e + "\""
                                                            : "unexpected argument \"" + e + "\""};
}

// The one command given; nothing when none is.
const CommandForm* form_given(const ArgumentTexts& t) {
  const CommandForm* form = nullptr;
  for (const CommandForm& f : command_forms) {
    if (t.count_of(f.name) == 0) continue;
    if (f.most_words == 0 && t.count_of(f.name) > 1) throw InputError{std::string(f.name) + " is given twice"};
    if (form) throw InputError{std::string("give one command, not both ") + form->name + " and " + f.name};
    form = &f;
  }
  return form;
}

// No command at all is the sight form, and takes no options.
void check_no_command(const ArgumentTexts& t) {
  if (t.value.empty() && !t.count_of("--json") && !t.count_of("--all") && !t.count_of("--runs") &&
      !t.count_of("--working") && !t.count_of("--nmea")) {
    return;
  }
  throw InputError{"the command must be --report, --history, --place, --page, --plan, --noon, --compass, --amplitude, "
                   "--pages, --polaris, --lunar or --help"};
}

// Only the options that go with the command.
void check_options(const ArgumentTexts& t, const CommandForm& form) {
  const Command::Kind kind = form.kind;
  const auto log = t.value.find("--log");
  const auto places = t.words.find("--place");
  if (kind == Command::Kind::place && log != t.value.end() && log->second == "-" && places != t.words.end() &&
      places->second == std::vector<std::string>{"-"}) {
    throw InputError{"--log - and --place - cannot both read standard input"};
  }
  const bool help = kind == Command::Kind::help || kind == Command::Kind::version;
  for (const auto& [name, text] : t.value) {
    if (!form.options.contains(name) && (help || name != "--dut1")) {
      throw InputError{"unknown option \"" + name + "\""};
    }
  }
  for (const char* f : {"--all", "--runs", "--disc", "--nmea"}) {
    if (t.count_of(f) && !form.options.contains(f)) throw InputError{"unknown option \"" + std::string(f) + "\""};
  }
  if (t.count_of("--working") && kind != Command::Kind::report) throw InputError{"unknown option \"--working\""};
  if (t.count_of("--json") && help) throw InputError{std::string(form.name) + " takes nothing after it"};
  // The printed pages are a file, never JSON.
  if (t.count_of("--json") && kind == Command::Kind::pages) throw InputError{"unknown option \"--json\""};
}

}  // namespace

Command command_of(const ArgumentTexts& t) {
  Command c;
  check_flags_and_extras(t);
  const CommandForm* form = form_given(t);
  if (!form) {
    check_no_command(t);
    return c;
  }
  c.kind = form->kind;
  check_options(t, *form);
  c.disc = t.count_of("--disc") > 0;
  c.all = t.count_of("--all") > 0;
  c.runs = t.count_of("--runs") > 0;
  c.working = t.count_of("--working") > 0;
  c.nmea = t.count_of("--nmea") > 0;
  c.json = t.count_of("--json") > 0;
  const auto given = [&](const char* name) -> const std::string* {
    const auto it = t.value.find(name);
    return it == t.value.end() ? nullptr : &it->second;
  };
  read_values(c, given);
  if (c.kind == Command::Kind::report) read_report(c, given);
  const auto words = t.words.find(form->name);
  read_words(c, form->name, words == t.words.end() ? std::vector<std::string>{} : words->second);
  return c;
}

}  // namespace orbfix
