#pragma once
// What the rows of the result window's lists show, which install records a lower list holds, and
// the orders a header sort leaves behind.

#include <string>
#include <string_view>
#include <vector>

#include "core/docs/file_rst.h"
#include "hub/result/rst_columns.h"

namespace scx {

// The rows one list row is made from; a missing one shows empty cells.
struct RstRowSource {
    const Row* software = nullptr;
    const Row* pc = nullptr;
    const Row* record = nullptr;
};

// Row number of table row `index` in an upper list of `rowCount` rows: zero-padded to 3 digits,
// or to the count's digits from 1,000 rows, so that sorting it as text keeps numeric order.
std::string UpperRowNumber(int index, int rowCount);
// The running count of a lower list, from 1.
std::string LowerRowNumber(int count);
// The table row an upper row number names; -1 when it names none.
int RowFromNumber(std::string_view number);

// 복제수량: install count minus licence count, digit values ("abc" counts as -1).
std::string CopyCountText(std::string_view installCnt, std::string_view rightCnt);

std::string CellText(RstContent content, const RstRowSource& source, std::string_view rowNumber);
std::vector<std::string> RowTexts(const std::vector<RstColumn>& columns, const RstRowSource& source,
                                  std::string_view rowNumber);

// #PCHISTORY rows of one software (or one PC) in table order, leaving out records whose PC (or
// software) is missing.
std::vector<int> InstallRecordsOfSoftware(const CFileRST& result, int softwareRow);
std::vector<int> InstallRecordsOfPc(const CFileRST& result, int pcRow);

// Positions of `texts` in the order a header click shows them: compared byte by byte ("10"
// before "9", case matters); descending is the reverse; equal texts keep their order.
std::vector<int> SortedOrder(const std::vector<std::string>& texts, bool ascending);
// New #PCHISTORY order after the lower list was sorted: the shown records in their new order,
// then every other record in its previous order. Repeated or unknown rows in `shown` are skipped.
std::vector<int> HistoryOrderShownFirst(int recordCount, const std::vector<int>& shown);

// #SWLIST order for a save: position by position, the row the list shows there (first by
// COMPANY and PRODUCT among the rows not yet placed) is exchanged into it. In the SW view this
// changes nothing; in the PC view the shown PC's software comes first.
struct ShownSoftware {
    std::string company, product;
};
std::vector<int> SoftwareOrderAsShown(const CTableMulti& software, const std::vector<ShownSoftware>& shown);

}  // namespace scx
