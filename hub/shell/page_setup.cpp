/*
 * Moves page-setup values between the registry key, property.ini and the print layout. Registry
 * values are inch texts, while property.ini margins are whole millimetres, so
 * MillimetresToInchText and SavePageSetupIfChanged convert in opposite directions. Throughout,
 * kPageSetupNames fixes indices 0-3 as the margins and 4-5 as footer and header.
 */
#include "hub/shell/page_setup.h"

#include <cstdlib>

#include "core/settings/profile_file.h"
#include "core/text_util.h"
#include "platform/folders.h"
#include "platform/registry/user_registry.h"

namespace scx {
namespace {

constexpr std::uint32_t kRegSz = 1;
constexpr std::string_view kPrintSection = "Print";
constexpr int kDefaultMarginMm = 19;
constexpr size_t kFooterHeaderMaxChars = 399;

void WriteValue(std::string_view name, std::string_view value) {
    // The key is created before every write, so writing works even when the key was absent at
    // start-up.
    RegCreateKey(kPageSetupKey);
    RegWriteString(kPageSetupKey, name, value, kRegSz);
}

}  // namespace

PageSetupValues ReadPageSetup() {
    PageSetupValues saved;
    for (size_t i = 0; i < kPageSetupNames.size(); ++i) RegReadString(kPageSetupKey, kPageSetupNames[i], saved.values[i]);
    return saved;
}

void RestorePageSetup(const PageSetupValues& saved) { WritePageSetup(saved); }

std::string MillimetresToInchText(int millimetres) {
    // 19 mm gives 19 / 10 / 2.54 = 0.748031..., which is written with five decimals as "0.74803".
    return Format("%.5f", millimetres / 10.0 / 2.54);
}

PageSetupValues ReadPropertyIni(const std::string& propertyIniPath) {
    PageSetupValues values;
    for (size_t i = 0; i < 4; ++i) {
        int mm = ReadProfileInt(kPrintSection, kPageSetupNames[i], kDefaultMarginMm, propertyIniPath);
        values.values[i] = MillimetresToInchText(mm);
    }
    for (size_t i = 4; i < 6; ++i)
        values.values[i] = ReadProfileString(kPrintSection, kPageSetupNames[i], "", kFooterHeaderMaxChars,
                                             propertyIniPath);
    return values;
}

bool ApplyPropertyIni(const std::string& propertyIniPath) {
    if (!platform::FileExists(propertyIniPath)) return false;
    WritePageSetup(ReadPropertyIni(propertyIniPath));
    return true;
}

void WritePageSetup(const PageSetupValues& values) {
    for (size_t i = 0; i < kPageSetupNames.size(); ++i) WriteValue(kPageSetupNames[i], values.values[i]);
}

bool SavePageSetupIfChanged(const PageSetupValues& before, const PageSetupValues& after,
                            const std::string& propertyIniPath) {
    if (before.values == after.values) return false;
    for (size_t i = 0; i < 4; ++i) {
        // The inch text taken in single precision, as the browser's own setup keeps it.
        float inches = std::strtof(after.values[i].c_str(), nullptr);
        // This converts back to whole millimetres: "0.74803" gives about 18.99996, which prints as
        // "19".
        WriteProfileString(kPrintSection, kPageSetupNames[i], Format("%.0f", inches * 10 * 2.54),
                           propertyIniPath);
    }
    for (size_t i = 4; i < 6; ++i)
        WriteProfileString(kPrintSection, kPageSetupNames[i], after.values[i], propertyIniPath);
    return true;
}

double MarginMillimetres(const std::string& inchText) {
    char* end = nullptr;
    double inches = std::strtod(inchText.c_str(), &end);
    // The margin falls back to 19 for empty text, text without a leading number, trailing
    // characters, negatives, NaN (which fails inches >= 0) or more than 10 inches. A valid text
    // such as "0.5" gives 12.7.
    if (inchText.empty() || end == inchText.c_str() || *end != '\0' || !(inches >= 0) || inches > 10)
        return kDefaultMarginMm;
    return inches * 25.4;
}

report::PrintLayout PrintLayoutOf(const PageSetupValues& values) {
    report::PrintLayout layout;
    for (size_t i = 0; i < 4; ++i) layout.marginsMm[i] = MarginMillimetres(values.values[i]);
    // Index 4 is the footer and index 5 the header, as in kPageSetupNames.
    layout.footer = values.values[4];
    layout.header = values.values[5];
    return layout;
}

}  // namespace scx
