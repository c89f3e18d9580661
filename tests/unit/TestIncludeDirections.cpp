// Reads the #include lines of every source file and fails when one runs against the layering of
// docs/architecture.md: windows → logic → core → platform → base, the agent and the workstation
// never include each other, and only window code and the report printer include Qt (scx, which
// runs the printer as a program, includes neither); a file that may not include Qt may not reach
// it through a header of ours either.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The layer a file of ours belongs to, named by its path from the source root.
std::string LayerOf(const std::string& path) {
    auto under = [&path](const char* folder) { return path.rfind(folder, 0) == 0; };
    if (under("base/")) return "base";
    if (under("platform/")) return "platform";
    if (under("core/")) return "core";
    if (under("widgets/")) return "widgets";
    if (under("cli/")) return "cli";
    // The report printer and its program scx-pdf: logic on Qt, no windows.
    if (under("hub/report/print/")) return "hub/print";
    for (const char* program : {"agent", "hub"}) {
        std::string root = std::string(program) + "/";
        if (!under(root.c_str())) continue;
        // The program's own files (main.cpp, start-up) and every ui/ folder are window code.
        bool programFile = path.find('/', root.size()) == std::string::npos;
        bool window = programFile || path.find("/ui/") != std::string::npos;
        return window ? root + "ui" : std::string(program);
    }
    return "";
}

// Which layers each layer may include; a layer always may include itself.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"base", {}},
    {"platform", {"base"}},
    {"core", {"base", "platform"}},
    {"widgets", {"base", "platform", "core"}},
    {"agent", {"base", "platform", "core"}},
    {"hub", {"base", "platform", "core"}},
    {"agent/ui", {"base", "platform", "core", "widgets", "agent"}},
    {"hub/print", {"base", "platform", "core", "hub"}},
    {"hub/ui", {"base", "platform", "core", "widgets", "hub", "hub/print"}},
    {"cli", {"base", "platform", "core", "agent", "hub"}},
};

bool MayIncludeQt(const std::string& layer) {
    return layer == "widgets" || layer == "agent/ui" || layer == "hub/ui" || layer == "hub/print";
}

// The text between the first pair of `open`/`close` after "#include", or "" for other lines.
std::string IncludedName(const std::string& line, char open, char close) {
    size_t hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line[hash] != '#') return "";
    size_t word = line.find_first_not_of(" \t", hash + 1);
    if (word == std::string::npos || line.compare(word, 7, "include") != 0) return "";
    size_t start = line.find_first_not_of(" \t", word + 7);
    if (start == std::string::npos || line[start] != open) return "";
    size_t end = line.find(close, start + 1);
    return end == std::string::npos ? "" : line.substr(start + 1, end - start - 1);
}

struct Include {
    std::string path;  // the including file, from the source root
    int line;
    std::string quoted;  // our header, or ""
    std::string angled;  // a system header, or ""
};

std::vector<Include> ReadIncludes(const fs::path& root) {
    std::vector<Include> includes;
    for (const char* top : {"base", "platform", "core", "widgets", "agent", "hub", "cli"}) {
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const fs::path& file = entry.path();
            if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp")) continue;
            const std::string path = file.lexically_relative(root).generic_string();
            std::ifstream in(file);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                Include include{path, number, IncludedName(line, '"', '"'), IncludedName(line, '<', '>')};
                if (!include.quoted.empty() || !include.angled.empty()) includes.push_back(include);
            }
        }
    }
    return includes;
}

// Our headers that bring in Qt, themselves or through another header of ours.
std::set<std::string> HeadersReachingQt(const std::vector<Include>& includes) {
    std::set<std::string> reaching;
    for (bool grew = true; grew;) {
        grew = false;
        for (const Include& include : includes) {
            bool qt = (!include.angled.empty() && include.angled[0] == 'Q') || reaching.count(include.quoted);
            if (qt && include.path.ends_with(".h")) grew |= reaching.insert(include.path).second;
        }
    }
    return reaching;
}

// Each crossing as "path:line: layer includes layer (header)", ordered by file and line.
std::vector<std::string> CrossingIncludes(const fs::path& root) {
    std::vector<std::pair<std::pair<std::string, int>, std::string>> found;
    const std::vector<Include> includes = ReadIncludes(root);
    const std::set<std::string> reachingQt = HeadersReachingQt(includes);
    for (const Include& include : includes) {
        const std::string layer = LayerOf(include.path);
        const std::pair<std::string, int> at{include.path, include.line};
        const std::string where = include.path + ":" + std::to_string(include.line) + ": ";
        std::string target = LayerOf(include.quoted);
        if (!target.empty() && target != layer && !kMayInclude.at(layer).count(target))
            found.push_back({at, where + layer + " includes " + target + " (" + include.quoted + ")"});
        if (MayIncludeQt(layer)) continue;
        if (!include.angled.empty() && include.angled[0] == 'Q')
            found.push_back({at, where + layer + " includes Qt (<" + include.angled + ">)"});
        if (reachingQt.count(include.quoted))
            found.push_back({at, where + layer + " includes Qt through " + include.quoted});
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> lines;
    for (const auto& f : found) lines.push_back(f.second);
    return lines;
}

}  // namespace

TEST(IncludeDirections, LayersAreClassified) {
    struct Case {
        const char* path;
        const char* layer;
    } cases[] = {
        {"base/utf8.h", "base"},
        {"platform/target/target.h", "platform"},
        {"core/docs/file_rst.h", "core"},
        {"widgets/scx_list_ctrl.h", "widgets"},
        {"agent/scan/scan_engine.h", "agent"},
        {"agent/ui/user_dlg.h", "agent/ui"},
        {"agent/main.cpp", "agent/ui"},
        {"hub/result/result_creation.h", "hub"},
        {"hub/shell/ui/main_frame.h", "hub/ui"},
        {"hub/report/print/report_pdf.h", "hub/print"},
        {"hub/report/print/scx_pdf.cpp", "hub/print"},
        {"hub/report/print_layout.h", "hub"},
        {"hub/main.cpp", "hub/ui"},
        {"cli/args.h", "cli"},
        {"tests/support/temp_home.h", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LayerOf(c.path), c.layer) << c.path;
    EXPECT_EQ(IncludedName("  #  include \"core/table.h\"  // x", '"', '"'), "core/table.h");
    EXPECT_EQ(IncludedName("#include <QWidget>", '<', '>'), "QWidget");
    EXPECT_EQ(IncludedName("// #include \"hub/x.h\"", '"', '"'), "");
}

TEST(IncludeDirections, EverySourceFileIncludesDownwardOnly) {
    const fs::path root = SCX_SOURCE_DIR;
    ASSERT_TRUE(fs::is_directory(root / "core")) << root;
    std::vector<std::string> crossing = CrossingIncludes(root);
    std::string list;
    for (const auto& c : crossing) list += c + "\n";
    EXPECT_TRUE(crossing.empty()) << crossing.size() << " includes cross the layering:\n" << list;
}
