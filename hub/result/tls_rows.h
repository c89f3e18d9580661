#pragma once
// What the total-list window's two lists show: their columns, and the install records of one
// software row with the PCs they belong to.

#include <vector>

#include "core/docs/file_tls.h"
#include "hub/result/rst_columns.h"
#include "hub/result/rst_rows.h"

namespace scx {

// The software list: 순번, 구분, 유형, 저작권사, 프로그램명, 설치갯수, 비고.
std::vector<RstColumn> TlsSoftwareColumns();
// The install list: 순번, the PC's four texts, the record's five, PC종류.
std::vector<RstColumn> TlsInstallColumns();

// The install list of #SWLIST row `softwareRow`: each #PCHISTORY record of that software in table
// order with its software and its PC. A record whose PC is missing is still listed, with empty PC
// cells: the install count counts it.
std::vector<RstRowSource> TlsInstallRows(const CFileTLS& total, int softwareRow);

}  // namespace scx
