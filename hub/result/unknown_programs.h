#pragma once
// Programs the checklist does not know, gathered from total lists: every program a scan found
// through the application paths without identifying it (a #KEYLIST row with its #SWLIST row of
// GUBUN "2" and DB_ID "0"), grouped by company, product and original file name without regard to
// case, with the PCs and installs counted. The examiner sees what the audit leaves out; the
// database maintainer gets the rows to add, most widespread first.

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/docs/file_tls.h"

namespace scx {

class CFileCheckList;

// One version and executable file a program was found with.
struct UnknownVariant {
    std::string version;
    std::string exeFile;  // lower case, as the checklist keeps it
    bool identified = false;
};

struct UnknownProgram {
    std::string company, product, originalFile;  // as first found
    std::vector<UnknownVariant> variants;         // in the order found
    int pcs = 0;
    int installs = 0;
    std::vector<std::string> examplePaths;  // folder and file name, the first few distinct ones

    // Every variant is known to the checklist database now.
    bool Identified() const;
    bool PartlyIdentified() const;
    // The distinct versions, ", " between them.
    std::string Versions() const;
};

class UnknownProgramTally {
public:
    static constexpr size_t kExamplePaths = 3;

    // Adds the unidentified programs of one total list. A PC in several lists counts once (known
    // by its group, PC name, user name and IP); a #KEYLIST row whose software row is gone, or was
    // identified through the user checklist, adds nothing.
    void Add(const CFileTLS& total);
    // The programs found on at least `minPcs` PCs: most PCs first, then most installs, then by
    // company, product and file name.
    std::vector<UnknownProgram> Ranked(int minPcs = 1) const;

private:
    struct Tally {
        UnknownProgram program;
        std::unordered_set<std::string> pcs, installs, variants, paths;
    };
    std::vector<Tally> tallies_;
    std::unordered_map<std::string, size_t> byKey_;
    int lists_ = 0;
};

// Marks the variants that the checklist (by version resource, the whole version or its major
// part) or the user checklist (by file name) identifies; either may be missing.
void MarkIdentified(std::vector<UnknownProgram>& programs, const CFileCheckList* checkList,
                    const CFileCheckList* userCheckList);

// The list's captions, and one program's texts under them (`rank` from 1).
std::vector<std::string_view> UnknownProgramCaptions();
std::vector<std::string> UnknownProgramTexts(const UnknownProgram& program, int rank);

// The proposals as rows of the checklist's text source (#CHECKLIST of windowchecklist.tsv): one row
// per variant not yet identified, with the values found filled in and the ones the maintainer
// decides (DB_ID, display names, price, type, group, registry path) left "-". Comments say how many
// PCs have it and where.
std::string ProposalSource(const std::vector<UnknownProgram>& programs);

}  // namespace scx
