/*
 * Converts between the one #BASEINFO row of a result and the form's values. ReadBaseInfo maps the
 * row's list names back to list indices, reads the date and copies the text columns, and
 * StoreBaseInfo trims, fixes the regulation form and organ, checks the required fields in order
 * and joins the values into a TAB-separated row. kTextFields pairs each free-text member with its
 * column, so reading and storing walk the same table. The memo and e-mail share the MEMO cell
 * through EncodeMemo and DecodeMemo, which escape line breaks and tabs so that the row stays on
 * one line.
 */
#include "hub/result/base_info.h"

#include <chrono>
#include <utility>

#include "base/text.h"
#include "core/docs/record_fields.h"
#include "core/safe_cell.h"
#include "core/text_util.h"

namespace scx {

using namespace fields;

namespace {

// Replaces non-overlapping hits from left to right and appends the tail after the last one; e.g.
// "a\r\nb" with "\r\n" to "<BR>" gives "a<BR>b".
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    for (size_t at = 0;;) {
        size_t hit = text.find(from, at);
        if (hit == std::string_view::npos) return out.append(text.substr(at));
        out.append(text.substr(at, hit - at)).append(to);
        at = hit + from.size();
    }
}

// A row shorter than `column` reads as kMissing, the same as a cell that is absent, so short rows
// from older results do not index past their end.
std::string_view Field(const Row& row, size_t column) { return column < row.size() ? row[column] : kMissing; }

// Turns the missing marker into empty text, so a missing text column fills its member with "".
std::string Value(const Row& row, size_t column) {
    std::string_view value = Field(row, column);
    return std::string(value == kMissing ? "" : value);
}

// Index of the first entry after "(선택)" equal to `value` regardless of case; 0 for none.
template <size_t N>
int IndexIn(const std::array<std::string_view, N>& names, std::string_view value) {
    // Starting at 1 keeps "(선택)" from ever matching, so an unknown name and an unchosen list both
    // give 0, which StoreBaseInfo then refuses.
    for (size_t k = 1; k < N; ++k)
        if (IsSameText(names[k], value, true)) return static_cast<int>(k);
    return 0;
}

template <size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int index) {
    // Index 0 or one past the list gives empty text, so an unchosen list is stored as an empty
    // cell rather than as "(선택)".
    if (index <= 0 || static_cast<size_t>(index) >= N) return {};
    return names[static_cast<size_t>(index)];
}

bool IsRealDay(const BaseInfoDate& d) {
    using namespace std::chrono;
    // The range checks come first so that the casts to unsigned never wrap; year_month_day::ok
    // then rejects a day 31 in a 30-day month or a February day past the month's end.
    return d.year >= 1970 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31 &&
           year_month_day(year(d.year), month(static_cast<unsigned>(d.month)), day(static_cast<unsigned>(d.day)))
               .ok();
}

BaseInfoDate ReadDate(std::string_view text, const BaseInfoDate& today) {
    // Only the ten-character YYYY-MM-DD layout is read: digits at 0–3, 5–6 and 8–9, with the
    // separators skipped; any other length, or a day that is not real, gives `today`.
    if (text.size() != 10) return today;
    BaseInfoDate date{static_cast<int>(ParseDigits(text.substr(0, 4))),
                      static_cast<int>(ParseDigits(text.substr(5, 2))),
                      static_cast<int>(ParseDigits(text.substr(8, 2)))};
    return IsRealDay(date) ? date : today;
}

std::string DateText(const BaseInfoDate& d) { return Format("%04d-%02d-%02d", d.year, d.month, d.day); }

// The free-text fields in row order from CORP_NO to CORP_ADDRESS, and the examiner and the
// number of employees around them.
constexpr std::pair<std::string BaseInfoForm::*, size_t> kTextFields[] = {
    {&BaseInfoForm::regulator, kBaseRegulator},
    {&BaseInfoForm::corpNo, kBaseCorpNo},
    {&BaseInfoForm::corpName, kBaseCorpName},
    {&BaseInfoForm::busiNo, kBaseBusiNo},
    {&BaseInfoForm::ceoName, kBaseCeoName},
    {&BaseInfoForm::ceoNo, kBaseCeoNo},
    {&BaseInfoForm::identifierName, kBaseIdentifierName},
    {&BaseInfoForm::identifierPosition, kBaseIdentifierPosition},
    {&BaseInfoForm::identifierRank, kBaseIdentifierRank},
    {&BaseInfoForm::pcCount, kBasePcCount},
    {&BaseInfoForm::corpTel, kBaseCorpTel},
    {&BaseInfoForm::corpAddress, kBaseCorpAddress},
    {&BaseInfoForm::peopleCount, kBasePeopleCount},
};

}  // namespace

std::string DefaultBaseInfoRow(const BaseInfoDate& today) {
    // A fresh row of 21 TAB-separated cells: "(선택)" cells read back as index 0, "-" cells as the
    // text "-", and the two "0" cells as zero counts.
    return Format("(선택)\t-\t-\t-\t%s\t(선택)\t(선택)\t(선택)\t-\t-\t-\t-\t-\t-\t-\t-\t0\t-\t-\t-\t0",
                  DateText(today).c_str());
}

BaseInfoForm ReadBaseInfo(const Row& row, BaseInfoForm form, const BaseInfoDate& today) {
    std::string_view reguForm = Field(row, kBaseReguForm);
    // REGU_FORM is matched exactly over the whole list, which has no "(선택)" entry, so a name not
    // in it leaves -1.
    form.reguForm = -1;
    for (size_t k = 0; k < kReguFormNames.size(); ++k)
        if (reguForm == kReguFormNames[k]) form.reguForm = static_cast<int>(k);
    form.area = IndexIn(kRegionNames, Field(row, kBaseArea));
    form.busiType = IndexIn(kBusinessTypeNames, Field(row, kBaseBusiType));
    form.busiDivision = IndexIn(kDivisionNames, Field(row, kBaseBusiDivision));
    // Older results name the organs differently.
    std::string_view organ = Field(row, kBaseReguOrgan);
    if (organ == "체신청") organ = "단속반";
    else if (organ == "기타") organ = "경찰";
    form.reguOrgan = IndexIn(kOrganNames, organ);
    form.date = ReadDate(Field(row, kBaseReguDate), today);
    // Each text member is overwritten from its column; a missing column makes it empty.
    for (auto [member, column] : kTextFields) form.*member = Value(row, column);
    DecodeMemo(Field(row, kBaseMemo), form.memo, form.email);
    return form;
}

// Example: memo "x\ny" with e-mail "a@b" is stored as "<a@b><BR>x<BR>y"; with no e-mail there is
// no prefix.
std::string EncodeMemo(std::string_view memo, std::string_view email) {
    std::string stored;
    // A line break or tab in the address would split the row.
    if (!email.empty()) stored = "<" + FlattenText(email) + "><BR>";
    // A bare LF or CR is a line break too; left in, it would end the row in the file.
    std::string lines = ReplaceAll(ReplaceAll(ReplaceAll(memo, "\r\n", "<BR>"), "\n", "<BR>"), "\r", "<BR>");
    // "\r\n" is replaced before the lone "\n" and "\r", so a Windows line break becomes one "<BR>"
    // and not two; tabs go last, and the inserted "<BR>" holds none.
    return stored + ReplaceAll(lines, "\t", "<TAB>");
}

// A memo that itself held the text "<BR>" or "<TAB>" comes back as a line break or tab, since
// decoding cannot tell them apart.
void DecodeMemo(std::string_view stored, std::string& memo, std::string& email) {
    std::string text = ReplaceAll(ReplaceAll(stored, "<BR>", "\r\n"), "<TAB>", "\t");
    memo.clear();
    email.clear();
    // A missing MEMO cell leaves both outputs empty.
    if (text == kMissing) return;
    size_t lineEnd = text.find("\r\n");
    std::string_view first = std::string_view(text).substr(0, lineEnd);
    // The first line is an e-mail only when it starts with '<' and its first '>' is its last
    // character, so "<a>b" stays part of the memo.
    if (first.starts_with('<') && first.find('>') == first.size() - 1) {
        email = std::string(first.substr(1, first.size() - 2));
        // The rest as it was written, so that reading and storing again gives the same memo.
        memo = lineEnd == std::string::npos ? "" : text.substr(lineEnd + 2);
        return;
    }
    memo = std::move(text);
}

std::string ResultSaveName(const CTableSingle& baseInfo, std::string_view stamp) {
    // An empty #BASEINFO table gives just "_" and the stamp.
    std::string name = baseInfo.GetRowCount() ? Value(*baseInfo.GetRow(0), kBaseCorpName) : std::string();
    for (char& c : name)
        if (c == '/' || c == '\\') c = '_';
    return name + "_" + std::string(stamp);
}

BaseInfoStore StoreBaseInfo(BaseInfoForm form) {
    BaseInfoStore store;
    // Every free text but the PC count, which only the program writes.
    for (auto [member, column] : kTextFields)
        if (column != kBasePcCount) form.*member = TrimBlank(form.*member);
    // Whatever the form held, the stored regulation form and organ are these two, and the returned
    // form shows them too.
    form.reguForm = kStoredReguForm;
    form.reguOrgan = kStoredReguOrgan;

    struct Check {
        bool failed;
        std::string_view message;
        BaseInfoField focus;
    };
    // Checked in this order and only the first failure is reported, with the field to focus.
    const Check checks[] = {
        {form.area == 0, "지역을 선택해 주세요", BaseInfoField::kArea},
        {form.busiType == 0, "업종을 선택해 주세요", BaseInfoField::kBusiType},
        {form.busiDivision == 0, "기업분류를 선택해 주세요", BaseInfoField::kBusiDivision},
        {form.peopleCount.empty(), "직원수를 입력해 주세요", BaseInfoField::kPeopleCount},
        {form.corpName.empty(), "회사명을 입력해 주세요", BaseInfoField::kCorpName},
        {form.identifierName.empty(), "확인자명을 입력해 주세요", BaseInfoField::kIdentifierName},
        {form.identifierPosition.empty(), "확인자소속을 입력해 주세요", BaseInfoField::kIdentifierPosition},
        {form.identifierRank.empty(), "확인자직위를 입력해 주세요", BaseInfoField::kIdentifierRank},
        {form.corpTel.empty(), "회사전화번호를 입력해 주세요", BaseInfoField::kCorpTel},
        {form.corpAddress.empty(), "회사주소를 입력해 주세요", BaseInfoField::kCorpAddress},
    };
    // Set before the checks so that a refused store still hands back the trimmed form for the
    // dialog to show.
    store.form = form;
    for (const Check& check : checks) {
        if (!check.failed) continue;
        store.message = check.message;
        store.focus = check.focus;
        return store;
    }

    // Sized up to PEOPLE_COUNT, the last column written; columns given no value here, such as
    // REGU_HOST, stay empty.
    std::vector<std::string> values(kBasePeopleCount + 1);
    values[kBaseArea] = NameAt(kRegionNames, form.area);
    values[kBaseReguForm] = kReguFormNames[kStoredReguForm];  // REGU_HOST stays empty
    values[kBaseReguDate] = DateText(form.date);
    values[kBaseReguOrgan] = NameAt(kOrganNames, form.reguOrgan);
    values[kBaseBusiType] = NameAt(kBusinessTypeNames, form.busiType);
    values[kBaseBusiDivision] = NameAt(kDivisionNames, form.busiDivision);
    // FlattenText keeps a tab or line break typed in any text field from splitting the row.
    for (auto [member, column] : kTextFields) values[column] = FlattenText(form.*member);
    values[kBaseMemo] = EncodeMemo(form.memo, form.email);
    // The cells are joined by TABs into the one #BASEINFO row; `message` stays empty and `focus`
    // kNone, so accepted() is true.
    store.row = JoinCellList(values);
    return store;
}

}  // namespace scx
