#pragma once
// The page setup that printed reports use: six text values under one key of the per-user registry
// file. At start the workstation keeps the values it finds and, when property.ini lies in the
// program folder, replaces them by the margins (millimetres there, inches here), footer and
// header of its section "Print"; at exit it puts the kept values back.

#include <array>
#include <string>
#include <string_view>

#include "hub/report/print_layout.h"

namespace scx {

inline constexpr std::string_view kPageSetupKey = "Software\\Microsoft\\Internet Explorer\\PageSetup";
inline constexpr std::array<std::string_view, 6> kPageSetupNames = {
    "margin_top", "margin_bottom", "margin_left", "margin_right", "footer", "header"};

struct PageSetupValues {
    std::array<std::string, 6> values;  // in the order of kPageSetupNames; empty when missing
};

PageSetupValues ReadPageSetup();
// Writes all six back (creating the key when needed): one missing at start-up comes back empty,
// so that nothing property.ini put there outlives the program.
void RestorePageSetup(const PageSetupValues& saved);

// Millimetres of property.ini to the inch text of the registry: 19 -> "0.74803".
std::string MillimetresToInchText(int millimetres);

// The values `propertyIniPath` gives the page-setup key: its four margins (default 19) as inch
// texts, footer and header (default empty, at most 399 characters). Defaults when it is missing.
PageSetupValues ReadPropertyIni(const std::string& propertyIniPath);

// When `propertyIniPath` exists: writes ReadPropertyIni's values into the page-setup key. False
// when it does not exist.
bool ApplyPropertyIni(const std::string& propertyIniPath);

// Writes all six values into the page-setup key (what the page-setup dialog changed).
void WritePageSetup(const PageSetupValues& values);

// After the page-setup dialog: when any of the six texts differs from `before`, writes all six of
// `after` to section "Print" of `propertyIniPath` (margins as whole millimetres, footer and header
// as they are) and returns true; writes nothing when none changed.
bool SavePageSetupIfChanged(const PageSetupValues& before, const PageSetupValues& after,
                            const std::string& propertyIniPath);

// A margin's inch text as millimetres for printing (19 for a text that is no number).
double MarginMillimetres(const std::string& inchText);

// Printing with the page-setup key's values (margins as inch texts, footer, header).
report::PrintLayout PrintLayoutOf(const PageSetupValues& values);

}  // namespace scx
