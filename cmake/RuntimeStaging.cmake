# zantor_runtime_staging(<target> SOURCE_DIR <tree> RUNTIME_DIR <folder of the program>
#                        DARK_SHEET <qdarkstyle's dark sheet> LIGHT_SHEET <qdarkstyle's light sheet>
#                        ICON_THEMES_DIR <the folder of the installed icon themes>
#                        [FONT <the program's font file>])
# A target, built with every build, that stages the run-time folders of the tree beside the program
# by the rule of StageRuntime.cmake: what is missing or changed in the source is installed, what
# the program has written there since is kept. Its record and the made sheets are kept in
# <build folder>/<target>-staging.
set(ZANTOR_STAGE_RUNTIME_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/StageRuntime.cmake)

function(zantor_runtime_staging name)
  cmake_parse_arguments(Z "" "SOURCE_DIR;RUNTIME_DIR;DARK_SHEET;LIGHT_SHEET;ICON_THEMES_DIR;FONT" "" ${ARGN})
  add_custom_target(${name} ALL
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${Z_SOURCE_DIR} -DRUNTIME_DIR=${Z_RUNTIME_DIR}
            -DSTATE_DIR=${CMAKE_BINARY_DIR}/${name}-staging
            -DDARK_SHEET=${Z_DARK_SHEET} -DLIGHT_SHEET=${Z_LIGHT_SHEET} -DICON_THEMES_DIR=${Z_ICON_THEMES_DIR} -DFONT=${Z_FONT}
            -P ${ZANTOR_STAGE_RUNTIME_SCRIPT}
    COMMENT "Staging config/, res/, rpt/ and theme/ in ${Z_RUNTIME_DIR}"
    VERBATIM)
endfunction()
