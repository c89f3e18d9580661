// scx db build SRC_DIR [OUT_DIR]: the five checklist database files from their editable sources
// (SRC_DIR/windowchecklist.tsv → OUT_DIR/windowchecklist.dat, and so on); OUT_DIR defaults to the
// data folder, where the programs look for them.

#include <iostream>

#include "cli/args.h"
#include "cli/command.h"
#include "core/db/checklist_database.h"
#include "core/db/db_source.h"
#include "core/folders.h"
#include "core/record_kinds.h"
#include "platform/file.h"

namespace scx::cli {
namespace {

// One built database file held in memory: its name, its encoded bytes, and its row count summed
// over every section except #HEADER.
struct BuiltFile {
    std::string name;
    std::string bytes;
    int rows = 0;
};

class DbCommand : public Command {
public:
    std::string_view Name() const override { return "db"; }
    std::string_view Description() const override {
        return "build the five checklist database files from their text sources";
    }
    std::string_view Operands() const override { return "build SRC_DIR [OUT_DIR]"; }
    std::string_view Notes() const override {
        return "Reads SRC_DIR/{windowchecklist,fontchecklist,userchecklist,package,filter}.tsv and\n"
               "writes the .dat file of each into OUT_DIR (default: the data folder); nothing is\n"
               "written unless all five build. The sample's sources: data/sampledb/ of the source\n"
               "tree, or share/scrutinex/sampledb/ of an installed package.";
    }

    // Two phases: every source is read and encoded first, and any error returns before a file is
    // written; only then is OUT_DIR made and written.
    int Execute(const std::vector<std::string>& argv) override {
        Args args(argv, Options());
        if (!args.ok()) return UsageError(*this, args.error());
        const auto& pos = args.Positionals();
        if (pos.empty() || pos[0] != "build") return UsageError(*this, "expected build");
        if (pos.size() != 2 && pos.size() != 3) return UsageError(*this, "expected build SRC_DIR [OUT_DIR]");
        std::string src = WithSlash(pos[1]);
        // Only a given OUT_DIR gets a trailing slash; GetProgramFolder's result is used as it is,
        // and file names are appended straight onto either.
        std::string out = pos.size() == 3 ? WithSlash(pos[2]) : GetProgramFolder();

        std::vector<BuiltFile> built;
        for (CheckListFile which : kAllCheckListFiles) {
            std::string name(CheckListFileName(which));
            // The last extension is swapped for .tsv: windowchecklist.dat is read from
            // SRC_DIR/windowchecklist.tsv.
            std::string source = src + name.substr(0, name.rfind('.')) + ".tsv";
            std::string error;
            auto text = platform::ReadFileBytes(source, &error);
            if (!text) return Failure(*this, source + ": " + error);
            // Dereferenced without a check, so every checklist file name must map to a record
            // kind.
            CFileRecordView file(*RecordKindOfFile(name));
            if (!ReadDatabaseSource(*text, file, error))
                return Failure(*this, source + ": " + error);
            BuiltFile result{name, file.BuildFileBytes(), 0};
            for (const auto& table : file.Tables())
                if (table->Name() != "#HEADER") result.rows += table->GetRowCount();
            built.push_back(std::move(result));
        }
        if (!EnsureFolder(out)) return Failure(*this, out + ": cannot make the folder");
        // Each file is replaced atomically on its own; a failure stops at that file, and the ones
        // before it are already written.
        for (const auto& file : built) {
            std::string error;
            if (!platform::WriteFileAtomically(out + file.name, file.bytes, &error))
                return Failure(*this, out + file.name + ": " + error);
            std::cout << out << file.name << ": " << file.rows << " rows\n";
        }
        return kExitOk;
    }

private:
    // "src" becomes "src/", while "src/" stays as it is.
    static std::string WithSlash(std::string dir) {
        if (dir.empty() || dir.back() != '/') dir += '/';
        return dir;
    }
};

}  // namespace

std::unique_ptr<Command> MakeDbCommand() {
    return std::make_unique<DbCommand>();
}

}  // namespace scx::cli
