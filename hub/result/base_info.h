#pragma once
// "업체정보": the one #BASEINFO row of a result as the base-information form holds it, read from
// and written to the row, and the checks a save makes before writing it.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/table.h"

namespace scx {

// Index 0 of every list is "(선택)", not chosen.
inline constexpr std::array<std::string_view, 18> kRegionNames = {
    "(선택)", "강원", "경기", "경남", "경북", "광주", "대구", "대전", "부산",
    "서울",   "세종", "울산", "인천", "전남", "전북", "제주", "충남", "충북"};
inline constexpr std::array<std::string_view, 4> kOrganNames = {"(선택)", "검찰", "단속반", "경찰"};
inline constexpr std::array<std::string_view, 10> kBusinessTypeNames = {
    "(선택)",         "제조업",   "건설업",       "도.소매.운송업", "금융.보험업",
    "정보서비스업", "전문서비스업", "공공행정", "교육서비스업",   "문화관련업등"};
inline constexpr std::array<std::string_view, 7> kDivisionNames = {
    "(선택)", "대기업", "중소기업", "소기업", "공공기관", "교육기관", "기타"};
inline constexpr std::array<std::string_view, 4> kReguFormNames = {"상시", "신고", "고소/고발", "기타"};

// A saved row always has these two.
inline constexpr int kStoredReguForm = 3;   // "기타"
inline constexpr int kStoredReguOrgan = 2;  // "단속반"

struct BaseInfoDate {
    int year = 1970, month = 1, day = 1;
    bool operator==(const BaseInfoDate&) const = default;
};

// The form's values. Line breaks in `memo` are "\r\n".
struct BaseInfoForm {
    int area = 0;
    int reguForm = 0;  // -1 for none
    std::string regulator;
    BaseInfoDate date;
    int reguOrgan = kStoredReguOrgan;
    int busiType = 0;
    int busiDivision = 0;
    std::string corpNo, corpName, busiNo, ceoName, ceoNo;
    std::string identifierName, identifierPosition, identifierRank;
    std::string pcCount = "0";
    std::string corpTel, corpAddress;
    std::string memo, email;
    std::string peopleCount;
    bool operator==(const BaseInfoForm&) const = default;
};

// The row an empty #BASEINFO receives, with `today` as the date.
std::string DefaultBaseInfoRow(const BaseInfoDate& today);

// The form filled from a row (the values in #BASEINFO column order) over `defaults`; a date that is
// not ten characters of a real day from 1970 on becomes `today`.
BaseInfoForm ReadBaseInfo(const Row& row, BaseInfoForm defaults, const BaseInfoDate& today);

// MEMO as stored: "<" e-mail "><BR>" in front when there is one, line breaks as "<BR>", tabs as
// "<TAB>"; and back.
std::string EncodeMemo(std::string_view memo, std::string_view email);
void DecodeMemo(std::string_view stored, std::string& memo, std::string& email);

// The name a save proposes for a result: CORP_NAME, "_" and `stamp` (the date, or date and
// time); a slash or backslash in the name, which would lead into another folder, becomes "_".
std::string ResultSaveName(const CTableSingle& baseInfo, std::string_view stamp);

// The field a refused store puts the focus on.
enum class BaseInfoField {
    kNone, kArea, kBusiType, kBusiDivision, kPeopleCount, kCorpName, kIdentifierName,
    kIdentifierPosition, kIdentifierRank, kCorpTel, kCorpAddress,
};

struct BaseInfoStore {
    BaseInfoForm form;         // trimmed, with the fixed regulation form and organ
    std::string row;           // the #BASEINFO row, TAB-separated; empty when refused
    std::string_view message;  // the first failed check's message
    BaseInfoField focus = BaseInfoField::kNone;
    bool accepted() const { return focus == BaseInfoField::kNone; }
};

// The store step after the form was read: trim, fix regulation form and organ, check in order,
// build the row.
BaseInfoStore StoreBaseInfo(BaseInfoForm form);

}  // namespace scx
