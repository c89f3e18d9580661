/*
 * Loads the package database, a header, a #PACKAGE table and a #SUB table of editions, and answers
 * lookups over it. After loading, each package id's edition rows are kept as semicolon-joined row
 * numbers. Packages are found by database id through an index filled on first use.
 */
#include "core/db/file_package.h"

#include "core/db/db_file_params.h"
#include "core/record_columns.h"
#include "core/text_util.h"

namespace scx {
namespace {

// Column positions within a #PACKAGE row and a #SUB row.
constexpr int kPackageDbId = 0;
constexpr int kPackageProduct = 2;
constexpr int kSubPackageId = 0;
constexpr int kSubName = 1;

}  // namespace

CFilePackage::CFilePackage() : CFileFramework(DatabaseFileParams(platform::Access::Read, false)) {
    header_ = AddSection<CTableSingle>("#HEADER", columns::kDbHeader);
    packages_ = AddSection<CTableMulti>("#PACKAGE", columns::kPackage);
    subs_ = AddSection<CTableMulti>("#SUB", columns::kPackageSub);
}

// The editions of one package normally follow each other; a package whose rows come in separate
// runs gets the runs joined in row order.
void CFilePackage::OnLoaded() {
    // Rows with an empty package id are never stored, because a run is stored only while `current`
    // is not empty. Example: ids A, A, B, A store A as "0;1" and B as "2", then append "3" to give
    // A "0;1;3".
    std::string current;
    std::string rows;
    for (int i = 0; i < subs_->GetRowCount(); ++i) {
        const std::string_view id = (*subs_->GetRow(i))[kSubPackageId];
        if (id != current) {
            if (!current.empty()) StoreEditions(current, rows);
            current = id;
            rows = std::to_string(i);
        } else {
            rows += ';';
            rows += std::to_string(i);
        }
    }
    if (!current.empty()) StoreEditions(current, rows);
}

void CFilePackage::StoreEditions(const std::string& packageId, const std::string& rows) {
    auto [it, added] = editionIndex_.try_emplace(packageId, rows);
    if (!added) it->second += ";" + rows;
}

int CFilePackage::FindPackageRow(std::string_view dbId) const {
    return packageIdIndex_.Find(*packages_, kPackageDbId, dbId);
}

std::string CFilePackage::GetSubRows(std::string_view packageId) const {
    auto it = editionIndex_.find(packageId);
    return it == editionIndex_.end() ? std::string() : it->second;
}

std::string CFilePackage::GetDisplayName(int packageRow, int subRow) const {
    const Row* package = packages_->GetRow(packageRow);
    if (!package) return {};
    std::string name = (*package)[kPackageProduct];
    // A missing edition row, or one whose name is kMissing, leaves the product name alone;
    // otherwise product "Name" with edition "Pro" gives "Name(Pro)".
    if (const Row* sub = subs_->GetRow(subRow); sub && (*sub)[kSubName] != kMissing)
        name += "(" + (*sub)[kSubName] + ")";
    return name;
}

}  // namespace scx
