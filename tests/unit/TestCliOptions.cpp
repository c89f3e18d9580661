/*
 * Holds every CLI verb to one rule: its declared options, its usage text and what Args accepts
 * must agree both ways. Further tests fix the synopsis forms of some verbs, the layout of the help
 * lines and the parsing rules of Args itself.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <stdexcept>

#include "cli/args.h"
#include "cli/command.h"

using namespace scx::cli;

namespace {

// Throws rather than returning a default, so a verb that is missing fails the test.
const Command& Verb(std::string_view name) {
    for (const auto& command : AllCommands())
        if (command->Name() == name) return *command;
    throw std::runtime_error("no verb " + std::string(name));
}

// The option words ("--kind", "-o") a text names.
std::set<std::string> OptionWords(const std::string& text) {
    // An option word must start the text or follow whitespace, "[", "|" or "(". A hyphen inside a
    // word such as "start-up" is not taken, while "[--yes|--no]" yields both options. Group 2 is
    // the word itself.
    static const std::regex optionWord(R"((^|[\s\[|(])(--?[a-z][a-z0-9-]*))");
    std::set<std::string> words;
    for (std::sregex_iterator it(text.begin(), text.end(), optionWord), end; it != end; ++it)
        words.insert((*it)[2]);
    return words;
}

// The usage has a line for the option: "  --kind K  help" (or the help below it).
bool HasLine(const std::string& usage, const std::string& lead) {
    // "\n  " is three characters, so next is the character right after the lead. Requiring a space
    // or a newline there stops "--set" from matching the line of "--set-row".
    for (size_t at = usage.find("\n  " + lead); at != std::string::npos; at = usage.find("\n  " + lead, at + 1)) {
        char next = usage[at + 3 + lead.size()];
        if (next == ' ' || next == '\n') return true;
    }
    return false;
}

}  // namespace

// What a verb's parser accepts and what "scx VERB --help" lists come from one declaration; this
// holds every verb to it, both ways, including options its notes mention.
TEST(CliOptions, UsageListsExactlyWhatTheParserAccepts) {
    for (const auto& command : AllCommands()) {
        std::string verb(command->Name());
        std::string usage = command->Usage();
        std::set<std::string> names;
        for (const Option& option : command->Options()) {
            std::string name(option.name), lead = name;
            // The lead names the value as well, as in "--kind K".
            if (!option.value.empty()) lead += " " + std::string(option.value);
            EXPECT_TRUE(names.insert(name).second) << verb << ": " << name << " declared twice";
            EXPECT_FALSE(option.help.empty()) << verb << ": " << name << " has no help";
            EXPECT_TRUE(HasLine(usage, lead)) << verb << ": no line for " << lead;
            // Each option is parsed alone, with a dummy value if it takes one.
            std::vector<std::string> argv{name};
            if (!option.value.empty()) argv.push_back("x");
            Args args(argv, command->Options());
            EXPECT_TRUE(args.ok() && args.Has(name)) << verb << ": the parser refuses " << name;
        }
        // The first line, the synopsis, must name exactly the declared options.
        EXPECT_EQ(OptionWords(usage.substr(0, usage.find('\n'))), names) << verb << ": the synopsis";
        // Any option word anywhere in the usage, notes included, must be accepted. The "x" serves
        // as its value or as a positional.
        for (const std::string& word : OptionWords(usage))
            EXPECT_TRUE(Args({word, "x"}, command->Options()).ok())
                << verb << ": the usage names " << word << ", which the parser refuses";
        EXPECT_FALSE(Args({"--undeclared"}, command->Options()).ok()) << verb;
    }
}

// The synopsis forms: required, repeatable, alternatives, operands first.
TEST(CliOptions, Synopsis) {
    // Operands come first, brackets mark optional parts, "..." a repeatable one and "|"
    // alternatives.
    struct Case {
        std::string_view verb, synopsis;
    } cases[] = {
        {"aggregate", "IPT... -o OUT.tls [--no-packages] [--yes|--no]"},
        {"export", "RST --per-sw|--per-pc [--rows LIST] [--xlsx] -o DIR"},
        {"report", "RST [--pc] [--columns LIST] [-o DIR] [--pdf OUT|--xlsx] [--yes|--no]"},
        {"licence", "RST [--set PRODUCT=N]... [--set-row ROW=N]..."},
        {"identify", "[--target T]..."},
        {"db", "build SRC_DIR [OUT_DIR]"},
    };
    for (const auto& c : cases) {
        std::string usage = Verb(c.verb).Usage();
        EXPECT_EQ(usage.substr(0, usage.find('\n')), c.synopsis);
    }
}

TEST(CliOptions, HelpLinesAlignAndContinue) {
    // Help texts start in one column, and a continued help line is indented to that column.
    // "Fetches" begins the text that follows the option lines.
    std::string expected =
              "[--host HOST[:PORT]] [--daily] [--allow-older]\n"
              "  --host HOST[:PORT]  the database server (default: ChecklistHost of [Server] in ScxSetting.ini)\n"
              "  --daily             the agent's start-up check: update only when UpdateFlag and\n"
              "                      LatestUpdateDate of ScxSetting.ini say an update is due today\n"
              "  --allow-older       replace a database also by an older version from the server\n"
              "Fetches";
    EXPECT_EQ(Verb("update").Usage().substr(0, expected.size()), expected);
}

TEST(CliOptions, Parse) {
    // Each option is given as its name, its value name (empty for a flag) and its help.
    const Option options[] = {{"--flag", "", "a flag"}, {"-o", "DIR", "a value"}, {"--kind", "K", "a value"}};
    struct Case {
        std::vector<std::string> argv;
        std::string error;
        bool flag;
        std::vector<std::string> kinds;
        std::vector<std::string> positionals;
    } cases[] = {
        {{"a", "--flag", "-o", "d", "b"}, "", true, {}, {"a", "b"}},
        {{"--kind=ipt", "--kind", "tls"}, "", false, {"ipt", "tls"}, {}},
        {{"--", "--flag", "-"}, "", false, {}, {"--flag", "-"}},
        {{"-"}, "", false, {}, {"-"}},
        {{"-o"}, "option -o needs a value", false, {}, {}},
        {{"--flag=1"}, "unknown option --flag=1", false, {}, {}},
        {{"--other"}, "unknown option --other", false, {}, {}},
        {{"-x"}, "unknown option -x", false, {}, {}},
    };
    for (const auto& c : cases) {
        Args args(c.argv, options);
        EXPECT_EQ(args.error(), c.error) << c.argv[0];
        // After an error the other results are not checked.
        if (!c.error.empty()) continue;
        EXPECT_EQ(args.Has("--flag"), c.flag) << c.argv[0];
        EXPECT_EQ(args.Values("--kind"), c.kinds) << c.argv[0];
        EXPECT_EQ(args.Positionals(), c.positionals) << c.argv[0];
    }
    Args args({"--kind", "a", "--kind", "b"}, options);
    EXPECT_EQ(args.Value("--kind").value_or(""), "b");  // the last one given wins
    // A verb asking for an option it did not declare is a fault of the verb, not of its user.
    EXPECT_THROW(args.Has("--yes"), std::logic_error);
    EXPECT_THROW(args.Value("--host"), std::logic_error);
}
