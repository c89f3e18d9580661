// The running Windows' version facts from the system's own version queries: RtlGetVersion (which,
// unlike GetVersionEx, does not depend on what the program's manifest claims), the native processor
// and the product-info type. What the queries do not give comes from the registry.

#include <windows.h>

#include "agent/identify/windows_product_name.h"

namespace scx {
namespace {

using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOEXW*);
using GetProductInfoFunction = BOOL(WINAPI*)(DWORD, DWORD, DWORD, DWORD, DWORD*);

template <typename Function>
Function Find(const wchar_t* module, const char* name) {
    HMODULE handle = GetModuleHandleW(module);
    return handle ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(handle, name))) : nullptr;
}

}  // namespace

std::optional<VersionFacts> ReadRunningVersionFacts(const reg::Registry* registry) {
    std::optional<VersionFacts> facts = ReadVersionFacts(registry);
    auto rtlGetVersion = Find<RtlGetVersionFunction>(L"ntdll.dll", "RtlGetVersion");
    OSVERSIONINFOEXW info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!rtlGetVersion || rtlGetVersion(&info) != 0) return facts;
    if (!facts) facts.emplace();
    facts->platformKind = static_cast<int>(info.dwPlatformId);
    facts->major = static_cast<int>(info.dwMajorVersion);
    facts->minor = static_cast<int>(info.dwMinorVersion);
    facts->workstationVersion = std::make_pair(facts->major, facts->minor);
    facts->extended = true;
    facts->productType = info.wProductType;
    facts->suiteMask = info.wSuiteMask;

    SYSTEM_INFO system{};
    GetNativeSystemInfo(&system);
    facts->processorArchitecture = system.wProcessorArchitecture;

    auto getProductInfo = Find<GetProductInfoFunction>(L"kernel32.dll", "GetProductInfo");
    DWORD type = 0;
    if (getProductInfo &&
        getProductInfo(info.dwMajorVersion, info.dwMinorVersion, info.wServicePackMajor, info.wServicePackMinor, &type) &&
        type != 0)
        facts->productInfoType = type;
    return facts;
}

}  // namespace scx
