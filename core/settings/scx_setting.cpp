/*
 * Reads and writes the shared settings file, one key per call, with every access opening the file
 * at the path GetSettingFilePath builds. The on/off options are integers read back as true when
 * non-zero, and the presets and server hosts are integers or text. The settings dialog's save
 * collects all its keys on one ProfileFile and writes them with its single Save.
 * ParseServerAddress and ServerAddress::Authority turn a stored host text into a host and port and
 * back into the text that follows the scheme of a URL.
 */
#include "core/settings/scx_setting.h"

#include <cctype>

#include "core/folders.h"
#include "core/settings/profile_file.h"
#include "core/text_util.h"

namespace scx {
namespace {

// Any non-zero integer stored under the key counts as on; the default is passed through as 1 or 0.
bool ReadOnOff(std::string_view key, bool defaultOn) {
    return ReadProfileInt(kSettingSection, key, defaultOn ? 1 : 0, GetSettingFilePath()) != 0;
}

std::string Digits(long long value) { return std::to_string(value); }

// Only the space character is trimmed, not tabs; a text of spaces only, or the empty text, gives
// the empty text. Example: "  ab " finds begin 2 and last 3, so the substring of length 2 is "ab".
std::string TrimSpaces(std::string_view text) {
    size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return {};
    return std::string(text.substr(begin, text.find_last_not_of(' ') - begin + 1));
}

bool IsHostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
}

}  // namespace

// The file name is appended directly, so the program folder text must already end with its
// separator.
std::string GetSettingFilePath() { return GetProgramFolder() + std::string(kSettingFileName); }

InspectionOptions ReadInspectionOptions() {
    InspectionOptions o;
    o.isDetail = ReadOnOff("IsDetail", false);
    o.isFont = ReadOnOff("IsFont", false);
    o.isFontOnly = ReadOnOff("IsFontOnly", false);
    o.isClose = ReadOnOff("IsClose", false);
    o.straight = ReadOnOff("Straight", false);
    o.isExist = ReadOnOff("IsExist", true);
    o.packaging = ReadOnOff("Packaging", false);
    o.hashCompare = ReadOnOff("HashCompare", false);
    o.monitoringLog = ReadOnOff("MonitoringLog", true);
    return o;
}

ResultPresets ReadResultPresets(PresetsReader reader) {
    // The path is built once here and used for all four reads.
    const std::string path = GetSettingFilePath();
    ResultPresets p;
    p.area = ReadProfileInt(kRstSection, "Area", 0, path);
    p.reguForm = ReadProfileInt(kRstSection, "ReguForm", 0, path);
    // Only this key's default depends on the reader: 2 for the base-information form, 0 for the
    // settings dialog.
    p.reguOrgan = ReadProfileInt(kRstSection, "ReguOrgan", reader == PresetsReader::BaseInfoForm ? 2 : 0, path);
    // The examiner name is read with a limit of kRegulatorMaxChars characters.
    p.regulator = ReadProfileString(kRstSection, "Regulator", "", kRegulatorMaxChars, path);
    return p;
}

// Every Set only changes the file object; nothing reaches the disk until Save, so the result is
// Save's result alone.
bool WriteSettingDialogValues(const InspectionOptions& o, const ResultPresets& p, const ServerHosts& servers) {
    ProfileFile file(GetSettingFilePath());
    // The lambda captures the file by reference so that each option is set on the same object that
    // is saved below.
    auto onOff = [&](std::string_view key, bool on) { file.Set(kSettingSection, key, on ? "1" : "0"); };
    onOff("IsDetail", o.isDetail);
    onOff("IsFont", o.isFont);
    onOff("IsFontOnly", o.isFontOnly);
    onOff("IsClose", o.isClose);
    onOff("Straight", o.straight);
    onOff("IsExist", o.isExist);
    onOff("Packaging", o.packaging);
    onOff("HashCompare", o.hashCompare);
    onOff("MonitoringLog", o.monitoringLog);
    file.Set(kRstSection, "Area", Digits(p.area));
    file.Set(kRstSection, "ReguForm", Digits(p.reguForm));
    file.Set(kRstSection, "ReguOrgan", Digits(p.reguOrgan));
    // The name is trimmed only when saved; reads return what the file holds.
    file.Set(kRstSection, "Regulator", TrimSpaces(p.regulator));
    file.Set(kServerSection, "ChecklistHost", servers.checklist);
    file.Set(kServerSection, "NoticeHost", servers.notice);
    return file.Save();
}

bool ReadSearchCaseSensitive() {
    return ReadProfileInt(kRstSection, "SearchCaseSensitive", 0, GetSettingFilePath()) != 0;
}

bool WriteSearchCaseSensitive(bool on) {
    return WriteProfileString(kRstSection, "SearchCaseSensitive", on ? "1" : "0", GetSettingFilePath());
}

bool ReadExportAsXlsx() {
    std::string format = ReadProfileString(kSettingSection, "ExportFormat", "xls", 0, GetSettingFilePath());
    // The value is lower-cased before the comparison, so "XLSX" or "Xlsx" also select the .xlsx
    // workbook, while a missing key falls back to "xls".
    for (char& c : format) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return format == "xlsx";
}

bool WriteExportAsXlsx(bool xlsx) {
    return WriteProfileString(kSettingSection, "ExportFormat", xlsx ? "xlsx" : "xls", GetSettingFilePath());
}

std::string ReadUpdateFlag() {
    return ReadProfileString(kSettingSection, "UpdateFlag", "", 0, GetSettingFilePath());
}

std::string ReadLatestUpdateDate() {
    // Unlike the update flag, the date is read with a limit of kLatestUpdateDateMaxChars
    // characters.
    return ReadProfileString(kSettingSection, "LatestUpdateDate", "", kLatestUpdateDateMaxChars,
                             GetSettingFilePath());
}

bool WriteUpdateFlag(std::string_view flag) {
    return WriteProfileString(kSettingSection, "UpdateFlag", flag, GetSettingFilePath());
}

bool WriteLatestUpdateDate(std::string_view date) {
    return WriteProfileString(kSettingSection, "LatestUpdateDate", date, GetSettingFilePath());
}

std::string ServerAddress::Authority() const {
    // A colon in the host can only come from a bracketed IPv6 address, so it gets its brackets
    // back. Example: host "::1" and port 8080 give "[::1]:8080", while "db" and 80 give "db:80".
    std::string name = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    return name + ":" + std::to_string(port);
}

std::optional<ServerAddress> ParseServerAddress(std::string_view text) {
    ServerAddress address;
    std::string_view rest;
    // The bracketed form holds only hex digits, ":" and "." up to the first "]", and whatever
    // follows the "]" must be empty or a ":port".
    if (!text.empty() && text.front() == '[') {
        size_t close = text.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        address.host = std::string(text.substr(1, close - 1));
        for (char c : address.host)
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return std::nullopt;
        rest = text.substr(close + 1);
    } else {
        // Without brackets the host ends at the first colon, so the rest, when present, always
        // starts with ":". The host itself may use letters, digits, ".", "-" and "_".
        size_t colon = text.find(':');
        address.host = std::string(text.substr(0, colon));
        for (char c : address.host)
            if (!IsHostChar(c)) return std::nullopt;
        if (colon != std::string_view::npos) rest = text.substr(colon);
    }
    // An empty host fails in both branches, including the empty text, "[]" and ":80".
    if (address.host.empty()) return std::nullopt;
    if (!rest.empty()) {
        // This test matters for the bracketed branch. Example: "[::1]x" leaves the rest "x", which
        // is rejected.
        if (rest.front() != ':') return std::nullopt;
        long long port = ParseDigits(rest.substr(1));
        // A lone ":" parses as 0 and a non-digit gives -1, so both fail here. Example: "a:b:c"
        // passes "b:c" to ParseDigits, which returns -1. A port above 65535 also fails, and when
        // no port is given the default 80 stays.
        if (rest.size() == 1 || port < 1 || port > 65535) return std::nullopt;
        address.port = static_cast<int>(port);
    }
    return address;
}

std::string ReadChecklistHost() {
    return ReadProfileString(kServerSection, "ChecklistHost", "", 0, GetSettingFilePath());
}

std::string ReadNoticeHost() {
    return ReadProfileString(kServerSection, "NoticeHost", "", 0, GetSettingFilePath());
}

bool WriteChecklistHost(std::string_view host) {
    return WriteProfileString(kServerSection, "ChecklistHost", host, GetSettingFilePath());
}

bool WriteNoticeHost(std::string_view host) {
    return WriteProfileString(kServerSection, "NoticeHost", host, GetSettingFilePath());
}

}  // namespace scx
