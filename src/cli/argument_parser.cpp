#include "cli/argument_parser.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <exception>

#include "cli/nearest_name.h"

namespace tq::cli {
namespace {

constexpr const char* kHelpNames = "-h,--help";

bool namedBy(const OptionDef& def, std::string_view name) {
    std::string_view all = def.names;
    for (std::size_t at = 0; at <= all.size();) {
        const std::size_t comma = std::min(all.find(',', at), all.size());
        if (all.substr(at, comma - at) == name) return true;
        at = comma + 1;
    }
    return false;
}

const OptionDef* optionNamed(std::span<const OptionDef> defs, std::string_view name) {
    for (const OptionDef& d : defs)
        if (namedBy(d, name)) return &d;
    return nullptr;
}

// An option word without its value: "--com=X" -> "--com".
std::string_view nameOf(std::string_view word) { return word.substr(0, word.find('=')); }

// One CLI11 application made from a row. Unknown options are kept aside, not thrown, so that
// they can be named with the nearest known one.
class Parser {
public:
    Parser(std::span<const OptionDef> defs, bool command) : defs_(defs) {
        app_.set_help_flag();
        app_.allow_extras();
        if (command) {
            app_.add_option("operands", operands_);
            help_ = app_.add_flag(kHelpNames)->disable_flag_override();
        } else {
            app_.prefix_command();  // the run's options end where the command begins
        }
        for (const OptionDef& d : defs) {
            CLI::Option* o = d.value ? app_.add_option(d.names)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
                                     : app_.add_flag(d.names)->disable_flag_override();
            options_.push_back(o);
        }
    }

    Parsed parse(const std::vector<std::string>& words, Arguments& args, ParseFault& fault) {
        if (const OptionDef* d = emptyAfterEquals(words)) return wrong(fault, d);
        std::vector<std::string> reversed(words.rbegin(), words.rend());  // CLI11 takes them last first
        try {
            app_.parse(reversed);
        } catch (const CLI::ArgumentMismatch&) {
            // A value missing can only be the last word's (CLI11 takes the next word, whatever
            // it is); else a flag given a value.
            if (const OptionDef* d = words.empty() ? nullptr : optionNamed(defs_, words.back())) return wrong(fault, d);
            for (const std::string& w : words)
                if (const OptionDef* d = optionNamed(defs_, nameOf(w)); d && !d->value && w.find('=') != w.npos)
                    return wrong(fault, d);
            return Parsed::Wrong;
        } catch (const std::exception&) {
            return Parsed::Wrong;
        }
        if (help_ && help_->count() > 0) return Parsed::Help;
        return collect(args, fault);
    }

    // What the run's parse left: the command and the rest, with options it does not know.
    std::vector<std::string> rest() const { return app_.remaining(); }

private:
    Parsed wrong(ParseFault& fault, const OptionDef* d) const {
        fault.option = d->longName();
        return Parsed::Wrong;
    }

    // "--com=" followed by a word: CLI11 would take that word as the value.
    const OptionDef* emptyAfterEquals(const std::vector<std::string>& words) const {
        for (const std::string& w : words) {
            if (w == "--") break;
            if (w.starts_with("--") && w.ends_with('=')) {
                if (const OptionDef* d = optionNamed(defs_, nameOf(w))) return d;
            }
        }
        return nullptr;
    }

    Parsed collect(Arguments& args, ParseFault& fault) {
        if (help_) {
            for (const std::string& w : app_.remaining()) {
                if (w == "--" || !w.starts_with('-')) continue;
                fault.unknown = nameOf(w);
                std::vector<std::string> known{"--help"};
                for (const OptionDef& d : defs_) known.emplace_back(d.longName());
                fault.suggestion = nearestName(fault.unknown, known);
                return Parsed::Wrong;
            }
        }
        for (std::size_t i = 0; i < defs_.size(); ++i) {
            const OptionDef& d = defs_[i];
            const CLI::Option& o = *options_[i];
            if (!d.value) {
                for (std::size_t n = 0; n < o.count(); ++n) args.add(d.longName(), "");
                continue;
            }
            const auto& given = o.results();
            if (given.size() > 1 && !d.repeatable) return wrong(fault, &d);
            for (const std::string& v : given) {
                if (v.empty()) return wrong(fault, &d);
                args.add(d.longName(), v);
            }
        }
        args.operands = std::move(operands_);
        return Parsed::Ok;
    }

    std::span<const OptionDef> defs_;
    CLI::App app_;
    std::vector<CLI::Option*> options_;  // one for each def
    CLI::Option* help_ = nullptr;
    std::vector<std::string> operands_;
};

}  // namespace

// Nothing CLI11 throws goes past here: building the parser from a row throws too (a name it
// does not take), and the table's tests build every row.
Parsed parseArguments(const std::vector<std::string>& words, Arguments& args, ParseFault& fault) {
    try {
        Parser parser(args.options(), true);
        return parser.parse(words, args, fault);
    } catch (const std::exception&) {
        return Parsed::Wrong;
    }
}

Parsed parseRunOptions(const std::vector<std::string>& words, Arguments& args, std::vector<std::string>& rest,
                       ParseFault& fault) {
    try {
        Parser parser(args.options(), false);
        const Parsed parsed = parser.parse(words, args, fault);
        if (parsed == Parsed::Ok) rest = parser.rest();
        return parsed;
    } catch (const std::exception&) {
        return Parsed::Wrong;
    }
}

}  // namespace tq::cli
