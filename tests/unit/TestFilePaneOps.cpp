#include <gtest/gtest.h>

#include <filesystem>

#include "core/folders.h"
#include "hub/shell/file_pane_ops.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_home.h"

using namespace scx;

// The pane lists regular files (a link as what it leads to) of its kind in any case, sorted by
// name, Korean names included; a move never replaces a file waiting in the TMP folder.
TEST(FilePaneOps, ListsItsKindAndMovesWithoutReplacing) {
    namespace fs = std::filesystem;
    test::TempHome home;
    const std::string ipt = GetCheckOutFolder("IPT");
    EnsureFolder(ipt);
    for (const char* name : {"b.ipt", "A.IPT", "총무팀.ipt", "c.rst", "noext", "d.ipt.bak"})
        test::WriteBytes(ipt + name, "x");
    fs::create_directory(ipt + "folder.ipt");
    fs::create_symlink(ipt + "b.ipt", ipt + "link.ipt");
    fs::create_symlink(ipt + "gone", ipt + "dangling.ipt");
    EXPECT_EQ(ListPaneFiles(FilePaneKind::Ipt),
              (std::vector<std::string>{"A.IPT", "b.ipt", "link.ipt", "총무팀.ipt"}));
    EXPECT_TRUE(ListPaneFiles(FilePaneKind::Rst).empty()) << "a missing folder lists nothing";

    const std::string tmp = GetCheckOutFolder("TMP_IPT");
    EnsureFolder(tmp);
    test::WriteBytes(tmp + "b.ipt", "waiting");
    test::ScriptedPrompter prompter;
    EXPECT_EQ(MovePaneFilesToTmp(FilePaneKind::Ipt, {"A.IPT", "b.ipt"}, prompter), 1);
    EXPECT_EQ(test::ReadBytes(tmp + "b.ipt"), "waiting");
    EXPECT_TRUE(fs::exists(ipt + "b.ipt"));
    EXPECT_EQ(prompter.shown, std::vector<std::string>{"삭제할 수 없습니다. 해당 파일을 사용중입니다.\n" + ipt + "b.ipt"});
}
