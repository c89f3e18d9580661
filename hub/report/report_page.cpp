/*
 * Builds the HTML pieces that both usage-report pages share, appending them to a caller's string,
 * and derives a software row's figures from its record.
 */
#include "hub/report/report_page.h"

#include "core/docs/copy_counts.h"
#include "core/docs/record_fields.h"
#include "core/list_texts.h"
#include "core/text_util.h"
#include "core/export/html_text.h"

namespace scx::report {

// The name appears twice, once in the title element and once in the boxed heading.
void AppendPageHead(std::string& page, std::string_view name, bool withCommentRule) {
    page += "<html><head><title>";
    page += name;
    page += " - Scrutinex8.0</title>";
    page += kMeta;
    page += "<style>";
    page += kTdRule;
    page += kTitleRule;
    if (withCommentRule) page += kCommentRule;
    page += kTotalRule;
    page += "</style></head>";
    page += kBody;
    page += "<center>";
    page += "<table width='100%' height='60' cellspacing='0' cellpadding='0' style='border:1px solid #000000'>";
    page += "  <tr>";
    page += "    <td align='center' colspan='4'>";
    page += "      <table border='0' cellspacing='0' cellpadding='0'>";
    page += "        <tr><td class='title'>&nbsp;";
    page += name;
    page += "&nbsp;</td></tr>";
    page += "      </table>";
    page += "    </td>";
    page += "  </tr>";
    page += "</table><br>";
}

// The text is escaped here; the numeric overload below needs no escaping.
void AppendCenterCell(std::string& page, std::string_view value) {
    page += kCenterCell;
    AppendEscaped(page, value);
    page += "</td>";
}

void AppendCenterCell(std::string& page, long long value) {
    page += kCenterCell;
    page += std::to_string(value);
    page += "</td>";
}

void AppendPriceCell(std::string& page, double amount) {
    page += kPriceCell;
    page += GroupThousands(amount);
    page += kPriceCellEnd;
}

std::string_view ReportTypeName(std::string_view swType) {
    // The reports name only the commercial, shareware and free types.
    if (swType == "3" || swType == "4") return kMissing;
    // Unknown codes fall back to the missing mark too.
    return SwTypeName(swType).value_or(kMissing);
}

SoftwareFigures FiguresOf(const Row& sw) {
    using namespace scx::fields;
    SoftwareFigures f{};
    // The counts and the price are read from the record's text fields.
    f.install = ParseDigits(sw[kSwInstallCnt]);
    f.licence = ParseDigits(sw[kSwRightCnt]);
    f.copy = CopyCount(f.install, f.licence);
    f.price = ParseDigitsReal(sw[kSwPrice]);
    // The copies' total price: 3 copies at a price of 12000 give 36000. The copy count itself
    // comes from CopyCount.
    f.amount = static_cast<double>(f.copy) * f.price;
    return f;
}

}  // namespace scx::report
