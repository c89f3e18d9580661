// Reads the #include lines of every source file and fails when one runs against the layering of
// docs/architecture.md: windows → logic → core → platform → base, the agent and the workstation
// never include each other, and only window code includes Qt.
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
    {"hub/ui", {"base", "platform", "core", "widgets", "hub"}},
    {"cli", {"base", "platform", "core", "agent", "hub"}},
};

bool MayIncludeQt(const std::string& layer) {
    return layer == "widgets" || layer == "agent/ui" || layer == "hub/ui";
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

// Each crossing as "path:line: layer includes layer (header)", ordered by file and line.
std::vector<std::string> CrossingIncludes(const fs::path& root) {
    std::vector<std::pair<std::pair<std::string, int>, std::string>> found;
    for (const char* top : {"base", "platform", "core", "widgets", "agent", "hub", "cli"}) {
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const fs::path& file = entry.path();
            if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp")) continue;
            const std::string path = file.lexically_relative(root).generic_string();
            const std::string layer = LayerOf(path);
            std::ifstream in(file);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const std::pair<std::string, int> at{path, number};
                const std::string where = path + ":" + std::to_string(number) + ": ";
                std::string quoted = IncludedName(line, '"', '"');
                std::string target = LayerOf(quoted);
                if (!target.empty() && target != layer && !kMayInclude.at(layer).count(target))
                    found.push_back({at, where + layer + " includes " + target + " (" + quoted + ")"});
                std::string angled = IncludedName(line, '<', '>');
                if (!angled.empty() && angled[0] == 'Q' && !MayIncludeQt(layer))
                    found.push_back({at, where + layer + " includes Qt (<" + angled + ">)"});
            }
        }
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
