/*
 * Builds the text of a bash completion script and a zsh completion function for tq350 from
 * commands(), runOptions() and programOptions(), as they stand when called. The helpers in the
 * anonymous namespace each turn one option or command into a piece of shell text: a list of names,
 * a case arm or an _arguments spec. bashCompletion and zshCompletion place those pieces between
 * fixed shell text. Port names are gathered by calling comPortName with 0, 1, 2 and so on,
 * stopping at the first empty name.
 */
#include "cli/completion_scripts.h"

#include <string_view>
#include <vector>

#include "cli/command_table.h"
#include "link/port_names.h"

namespace tq::cli {
namespace {

// Every name of every option, space-separated, with -h --help for a command.
std::string allNames(std::span<const OptionDef> options, bool help) {
    std::string out;
    for (const OptionDef& o : options) {
        // OptionDef::names is comma-separated, so "-o,--output" becomes "-o --output" here.
        std::string names = o.names;
        for (char& c : names)
            if (c == ',') c = ' ';
        out += (out.empty() ? "" : " ") + names;
    }
    // With help set, "-h --help" is appended, preceded by a space only when some name came before
    // it.
    return help ? out + (out.empty() ? "" : " ") + "-h --help" : out;
}

std::string commandNames() {
    std::string out;
    for (const Command& c : commands()) out += (out.empty() ? "" : " ") + std::string(c.name);
    return out;
}

std::string portNames(std::string_view after) {
    std::string out;
    // Each name gets `after` appended, so "=" gives a list of name= words. The loop ends at the
    // first empty name, so no name after a gap is listed.
    for (int i = 0; !comPortName(i).empty(); ++i) out += (i ? " " : "") + comPortName(i) + std::string(after);
    return out;
}

// The names of an option, one by one.
std::vector<std::string> namesOf(const OptionDef& o) {
    std::vector<std::string> out;
    std::string_view all = o.names;
    // The bound is <= so the text after the last comma is still taken. For "-o,--output" the first
    // comma is at 2, giving "-o" and at=3. The next find is npos, clamped to 11, giving "--output"
    // and at=12, which ends the loop. An empty names string yields one empty name.
    for (std::size_t at = 0; at <= all.size();) {
        const std::size_t comma = std::min(all.find(',', at), all.size());
        out.emplace_back(all.substr(at, comma - at));
        at = comma + 1;
    }
    return out;
}

// ---- bash ----

const char* bashKind(Values v) {
    // The returned word is the first argument that _tq350_values switches on. Any gives an empty
    // word, which matches none of its arms.
    switch (v) {
        case Values::File: return "file";
        case Values::Folder: return "folder";
        case Values::Port: return "port";
        case Values::Assignment: return "assignment";
        case Values::Words: return "words";
        case Values::Command: return "command";
        case Values::Any: break;
    }
    return "";
}

// The case arms completing the values of options: "read --output") ... ;;
std::string bashValueArms(std::string_view command, std::span<const OptionDef> options) {
    std::string out;
    for (const OptionDef& o : options) {
        if (!o.value) continue;
        std::string patterns;
        for (const std::string& n : namesOf(o))
            patterns += (patterns.empty() ? "" : " | ") + std::string("\"") + std::string(command) + " " + n + "\"";
        out += "        " + patterns + ") ";
        // An option whose values are Any still gets an arm that returns, so nothing else is
        // offered as its value.
        if (o.values != Values::Any)
            out += std::string("_tq350_values ") + bashKind(o.values) + " \"" + o.words + "\" \"$cur\"; ";
        out += "return ;;\n";
    }
    return out;
}

// ---- zsh ----

// Text safe inside an _arguments description [...] within single quotes.
std::string zshText(std::string_view text) {
    std::string out;
    // Only the first line of the text is kept. A single quote closes the quoted string, adds an
    // escaped quote and reopens it. Brackets, colons and backslashes are escaped because
    // _arguments reads them as parts of a spec.
    for (char c : text.substr(0, text.find('\n'))) {
        if (c == '\'') out += "'\\''";
        else if (c == '[' || c == ']' || c == ':' || c == '\\') out += std::string("\\") + c;
        else out += c;
    }
    return out;
}

std::string zshAction(Values v, const char* words) {
    switch (v) {
        case Values::File: return "_files";
        case Values::Folder: return "_files -/";
        case Values::Port: return "_tq350_port";
        case Values::Assignment: return "(" + portNames("=") + ")";
        case Values::Words: return std::string("(") + words + ")";
        case Values::Command: return "_tq350_commands";
        case Values::Any: break;
    }
    // A lone space as the action lets zsh show the option's message while offering no candidates.
    return " ";
}

// One _arguments spec of an option: '(-o --output)'{-o+,--output=}'[help]:FILE:_files'.
std::string zshOption(const OptionDef& o) {
    const std::vector<std::string> names = namesOf(o);
    std::string exclusion, forms;
    for (const std::string& n : names) {
        exclusion += (exclusion.empty() ? "" : " ") + n;
        const bool isLong = n.starts_with("--");
        // Options that take a value get "=" on long forms and "+" on short ones, so the value may
        // be attached to the name or given as the next word.
        forms += (forms.empty() ? "" : ",") + n + (o.value ? (isLong ? "=" : "+") : "");
    }
    // Repeatable options are marked '*' so they can be given again. Any other option excludes all
    // of its own names once one of them is given.
    std::string spec = o.repeatable ? "'*'" : "'(" + exclusion + ")'";
    // With several names the forms go into an unquoted brace list, {-o+,--output=}, which zsh
    // expands into one spec per form. A single form is simply quoted.
    spec += names.size() > 1 ? "{" + forms + "}" : "'" + forms + "'";
    spec += "'[" + zshText(o.help) + "]";
    // o.value serves as the message shown while the value is completed.
    if (o.value) spec += ":" + zshText(o.value) + ":" + zshAction(o.values, o.words);
    return spec + "'";
}

std::string zshOperands(const Command& c) {
    const OperandDef& d = c.operands;
    if (d.values == Values::Any && !*d.words) return "";
    // File operands that also have words offer both the words and file names through _alternative.
    if (d.values == Values::File && *d.words)
        return std::string(" '*::operand:_alternative \"words:word:(") + d.words + ")\" \"files:file:_files\"'";
    return " '*::operand:" + zshAction(d.values, d.words) + "'";
}

}  // namespace

std::string bashCompletion() {
    std::string s =
        "# bash completion for tq350, made from its command table\n"
        "_tq350_values() {\n"
        "    case $1 in\n"
        "        file) local IFS=$'\\n'; compopt -o filenames 2>/dev/null; COMPREPLY+=($(compgen -f -- \"$3\")) ;;\n"
        "        folder) local IFS=$'\\n'; compopt -o filenames 2>/dev/null; COMPREPLY+=($(compgen -d -- \"$3\")) ;;\n"
        "        port) COMPREPLY+=($(compgen -W \"" + portNames("") + "\" -- \"$3\")) ;;\n"
        "        assignment) compopt -o nospace 2>/dev/null; COMPREPLY+=($(compgen -W \"" + portNames("=") +
        "\" -- \"$3\")) ;;\n"
        "        words) COMPREPLY+=($(compgen -W \"$2\" -- \"$3\")) ;;\n"
        "        command) COMPREPLY+=($(compgen -W \"" + commandNames() + "\" -- \"$3\")) ;;\n"
        "    esac\n"
        "}\n\n"
        "_tq350() {\n"
        "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
        "    # --opt=value comes as three words: --opt, = and value\n"
        "    if [[ $cur == \"=\" ]]; then cur=\"\"\n"
        "    elif [[ $prev == \"=\" && COMP_CWORD -gt 1 ]]; then prev=${COMP_WORDS[COMP_CWORD-2]}; fi\n"
        "    COMPREPLY=()\n"
        "    local command=\"\" operands_only=\"\" i w\n"
        "    local takes=\" ";
    // Every name of every run option is added, whether or not it takes a value. The list is padded
    // with spaces so that *" $w "* matches whole words only.
    for (const OptionDef& o : runOptions())
        for (const std::string& n : namesOf(o)) s += n + " ";
    // The generated loop walks the words before the cursor. A --opt = value triple and a name
    // found in takes each skip their value. Other dash words are skipped. The first remaining word
    // becomes the command, and a later "--" turns on operands_only.
    s += "\"\n"
         "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
         "        w=${COMP_WORDS[i]}\n"
         "        if [[ -n $command && $w == \"--\" ]]; then operands_only=1; continue; fi\n"
         "        if [[ -z $operands_only ]]; then\n"
         "            if [[ ${COMP_WORDS[i+1]} == \"=\" ]]; then ((i += 2)); continue; fi\n"
         "            if [[ $takes == *\" $w \"* ]]; then ((i++)); continue; fi\n"
         "            [[ $w == -* ]] && continue\n"
         "        fi\n"
         "        [[ -n $command ]] && continue\n"
         "        command=$w\n"
         "        case $command in\n";
    for (const Command& c : commands()) {
        std::string takes;
        for (const OptionDef& o : c.options)
            if (o.value)
                for (const std::string& n : namesOf(o)) takes += n + " ";
        // Once the command is known, takes switches to that command's value-taking names. A
        // command with none falls to the *) arm, which empties takes.
        if (!takes.empty()) s += std::string("            ") + c.name + ") takes=\" " + takes + "\" ;;\n";
    }
    s += "            *) takes=\"\" ;;\n"
         "        esac\n"
         "    done\n"
         "    if [[ -z $operands_only ]]; then\n"
         "        case \"$command $prev\" in\n";
    // Value arms come first and each one returns, so completing an option's value takes priority
    // over listing options or commands.
    s += bashValueArms("", runOptions());
    s += bashValueArms("", programOptions());
    for (const Command& c : commands()) s += bashValueArms(c.name, c.options);
    // Before any command is found, a word starting with a dash is completed from the run and
    // program option names; any other word is completed from the command names.
    s += "        esac\n"
         "    fi\n"
         "    if [[ -z $command ]]; then\n"
         "        if [[ $cur == -* ]]; then\n"
         "            COMPREPLY=($(compgen -W \"" + allNames(runOptions(), false) + " " + allNames(programOptions(), false) +
         "\" -- \"$cur\"))\n"
         "        else\n"
         "            _tq350_values command \"\" \"$cur\"\n"
         "        fi\n"
         "        return\n"
         "    fi\n"
         "    if [[ -z $operands_only && $cur == -* ]]; then\n"
         "        case $command in\n";
    for (const Command& c : commands())
        s += std::string("            ") + c.name + ") COMPREPLY=($(compgen -W \"" + allNames(c.options, true) +
             "\" -- \"$cur\")) ;;\n";
    s += "        esac\n"
         "        return\n"
         "    fi\n"
         "    case $command in\n";
    for (const Command& c : commands()) {
        const OperandDef& d = c.operands;
        if (d.values == Values::Any && !*d.words) continue;
        s += std::string("        ") + c.name + ")";
        // When a command has operand words but its kind is not Words, the words are offered as
        // well as the kind's own completion. For Words, the call after this one offers them on its
        // own.
        if (*d.words && d.values != Values::Words) s += std::string(" _tq350_values words \"") + d.words + "\" \"$cur\";";
        s += std::string(" _tq350_values ") + bashKind(d.values) + " \"" + d.words + "\" \"$cur\" ;;\n";
    }
    s += "    esac\n"
         "}\n"
         "complete -F _tq350 tq350\n";
    return s;
}

// The top-level _arguments -C takes the run and program options, completes commands at the first
// position and sends every later word to the arguments state. Each command then gets its own
// _arguments call with its options, -h/--help and its operands.
std::string zshCompletion() {
    std::string s =
        "#compdef tq350\n"
        "# zsh completion for tq350, made from its command table\n\n"
        "_tq350_port() {\n"
        "  _alternative 'names:port name:(" + portNames("") + ")' 'files:device:_files'\n"
        "}\n\n"
        "_tq350_commands() {\n"
        "  local -a commands=(\n";
    // Each command is described by the first line of its summary, escaped by zshText.
    for (const Command& c : commands()) s += std::string("    '") + c.name + ":" + zshText(c.summary) + "'\n";
    s += "  )\n"
         "  _describe -t commands 'tq350 command' commands\n"
         "}\n\n"
         "_tq350() {\n"
         "  local curcontext=$curcontext state line\n"
         "  typeset -A opt_args\n"
         "  _arguments -C \\\n";
    for (const OptionDef& o : runOptions()) s += "    " + zshOption(o) + " \\\n";
    for (const OptionDef& o : programOptions()) s += "    " + zshOption(o) + " \\\n";
    s += "    '1: :_tq350_commands' \\\n"
         "    '*:: :->arguments' && return\n"
         "  case $line[1] in\n";
    for (const Command& c : commands()) {
        // -s lets single-letter options be stacked in one word.
        s += std::string("    ") + c.name + ")\n      _arguments -s";
        for (const OptionDef& o : c.options) s += " \\\n        " + zshOption(o);
        // '(- *)' makes help exclude every other option and every operand.
        s += " \\\n        '(- *)'{-h,--help}'[print the command'\\''s options]'";
        s += zshOperands(c) + " ;;\n";
    }
    s += "  esac\n"
         "}\n\n"
         "_tq350 \"$@\"\n";
    return s;
}

}  // namespace tq::cli
