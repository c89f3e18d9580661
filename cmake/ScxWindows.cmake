# Windows builds made here run under Wine: every .exe the build or ctest starts (test discovery,
# the tests themselves) goes through scripts/wine-run.sh with a Wine prefix of this build folder,
# made once with wineboot on first use.
if(CMAKE_CROSSCOMPILING)
  set(SCX_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wine-run.sh ${SCX_WINE_PREFIX})
endif()
