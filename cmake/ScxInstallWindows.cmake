# The Windows package, a ZIP made by CPack (cpack -G ZIP in the build folder):
#   scrutinex-VERSION-win64/scx.exe       one file, its C++ runtime linked in
#   scrutinex-VERSION-win64/sampledb/     the sample checklist database's sources (scx.exe db build)
#   scrutinex-VERSION-win64/README.txt    in Korean: what scx.exe is, building the database, silent
#                                         mass inspection with a login script, exit codes
# Unpacked anywhere the user may write, scx.exe keeps its data folder beside itself.
install(TARGETS scx RUNTIME DESTINATION .)
install(DIRECTORY data/sampledb/ DESTINATION sampledb)

# Notepad before Windows 10 reads a text file without a byte order mark in the ANSI code page and
# shows bare LF as one long line: the README goes out as UTF-8 with a BOM and CR LF.
set(readme_source ${PROJECT_SOURCE_DIR}/resources/windows/README-ko.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${readme_source})
file(READ ${readme_source} readme)
string(REPLACE "\n" "\r\n" readme "${readme}")
string(ASCII 239 187 191 utf8_bom)
file(WRITE ${CMAKE_BINARY_DIR}/README.txt "${utf8_bom}${readme}")
install(FILES ${CMAKE_BINARY_DIR}/README.txt DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME scrutinex)
set(CPACK_PACKAGE_VENDOR "Scrutinex")
set(CPACK_SYSTEM_NAME win64)
set(CPACK_STRIP_FILES ON)
include(CPack)
