// The least a walk of a drive costs on Windows: every folder listed once with FindFirstFileExW,
// links and junctions not entered. Prints the number of folders and files. Built by
// bench/scan_windows_vs_linux.sh to tell Wine's own file-system cost from scx.exe's.
#include <stdio.h>
#include <wchar.h>
#include <windows.h>

static unsigned long folders, files;

static void Walk(const wchar_t* folder) {
    wchar_t pattern[MAX_PATH * 2];
    _snwprintf(pattern, MAX_PATH * 2, L"%ls\\*", folder);
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileExW(pattern, FindExInfoBasic, &data, FindExSearchNameMatch, NULL,
                                   FIND_FIRST_EX_LARGE_FETCH);
    if (find == INVALID_HANDLE_VALUE) return;
    ++folders;
    do {
        if (!wcscmp(data.cFileName, L".") || !wcscmp(data.cFileName, L"..")) continue;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) continue;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            wchar_t sub[MAX_PATH * 2];
            _snwprintf(sub, MAX_PATH * 2, L"%ls\\%ls", folder, data.cFileName);
            Walk(sub);
        } else {
            ++files;
        }
    } while (FindNextFileW(find, &data));
    FindClose(find);
}

int wmain(int argc, wchar_t** argv) {
    Walk(argc > 1 ? argv[1] : L"C:");
    printf("%lu folders, %lu files\n", folders, files);
    return 0;
}
