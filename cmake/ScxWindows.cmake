# Windows builds made here run under Wine: every .exe the build or ctest starts (test discovery,
# the tests themselves) goes through scripts/wine-run.sh with a Wine prefix of this build folder,
# made once with wineboot on first use.
if(CMAKE_CROSSCOMPILING)
  set(SCX_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wine-run.sh ${SCX_WINE_PREFIX})
endif()

# Links `target` to a system DLL loaded on the first call of one of `functions` rather than at
# start. Under Wine, shell32, ole32 and winhttp each bring user32 and gdi32 with them, which costs
# every run of scx.exe a fifth of a second, most runs without calling them.
#   scx_delay_import(<target> <dll> <function>...)
function(scx_delay_import target dll)
  string(REGEX REPLACE "\\.dll$" "" name ${dll})
  set(def ${CMAKE_BINARY_DIR}/delay-import/${name}.def)
  set(lib ${CMAKE_BINARY_DIR}/delay-import/lib${name}-delay.a)
  list(JOIN ARGN "\n" exports)
  file(CONFIGURE OUTPUT ${def} CONTENT "LIBRARY ${dll}\nEXPORTS\n${exports}\n")
  if(NOT TARGET scx_delay_${name})
    add_custom_command(OUTPUT ${lib} COMMAND ${SCX_DLLTOOL} --input-def ${def} --output-delaylib ${lib}
                       DEPENDS ${def} VERBATIM)
    add_custom_target(scx_delay_${name} DEPENDS ${lib})
  endif()
  add_dependencies(${target} scx_delay_${name})
  target_link_libraries(${target} PRIVATE ${lib})
endfunction()
