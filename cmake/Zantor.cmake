# The two link sets. zt_core is what a library without widgets links (the stream, the store, the
# analyses); zt_common is the GUI set that widget code links (it holds the core set).
add_library(zt_core INTERFACE)
target_link_libraries(zt_core INTERFACE Qt6::Core Qt6::Network Qt6::Concurrent spdlog::spdlog fmt::fmt)
target_include_directories(zt_core INTERFACE ${CMAKE_SOURCE_DIR})

add_library(zt_common INTERFACE)
target_link_libraries(zt_common INTERFACE zt_core
  Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::Xml Qt6::PrintSupport
  Qt6::OpenGL Qt6::OpenGLWidgets Qt6::Core5Compat Qt6::Qml)

set(ZANTOR_PCH_HEADERS <QtCore> <QtGui> <QtWidgets> <QtNetwork> <memory> <vector> <string>)
set(ZANTOR_CORE_PCH_HEADERS <QtCore> <QtNetwork> <memory> <vector> <string>)

# One precompiled header per link set, reused by every library of the set: one per library would
# take some 300 MB of disk each, and the compiler's time to build it again, for the same headers.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/zantor_pch.cpp CONTENT "// Carries a shared precompiled header.\n")
foreach(set IN ITEMS common core)
  add_library(zt_${set}_pch STATIC ${CMAKE_BINARY_DIR}/zantor_pch.cpp)
  set_target_properties(zt_${set}_pch PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_link_libraries(zt_${set}_pch PUBLIC zt_${set})
endforeach()
target_precompile_headers(zt_common_pch PRIVATE ${ZANTOR_PCH_HEADERS})
target_precompile_headers(zt_core_pch PRIVATE ${ZANTOR_CORE_PCH_HEADERS})

# Ninja runs moc only when a file it already knows changed; a file that the glob has just found
# is not among those, so its class would get no moc. Dropping the autogen stamp when the file
# list changes makes the next build run moc over the whole folder again.
function(zantor_rerun_autogen_on_new_files name files)
  set(key ZANTOR_FILES_${name})
  if(DEFINED CACHE{${key}} AND NOT "$CACHE{${key}}" STREQUAL "${files}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
  endif()
  set(${key} "${files}" CACHE INTERNAL "")
endfunction()

# zantor_library(<target> [CORE] [DEPS <targets>...] [SOURCES <extra files>...])
# Builds every .cpp/.h/.ui/.qrc of the calling folder (not its subfolders) into one static library
# that the program links. A CORE library links the core set only, so no widget can creep into it
# (its DEPS must be core libraries too); any other links the GUI set.
function(zantor_library name)
  cmake_parse_arguments(Z "CORE" "" "DEPS;SOURCES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER srcs EXCLUDE REGEX "/app/main\\.cpp$")
  add_library(${name} STATIC ${srcs} ${Z_SOURCES})
  if(Z_CORE)
    target_link_libraries(${name} PUBLIC zt_core ${Z_DEPS})
    target_precompile_headers(${name} REUSE_FROM zt_core_pch)
  else()
    target_link_libraries(${name} PUBLIC zt_common ${Z_DEPS})
    target_precompile_headers(${name} REUSE_FROM zt_common_pch)
  endif()
  zantor_rerun_autogen_on_new_files(${name} "${srcs}")
  set_property(GLOBAL APPEND PROPERTY ZANTOR_LIBRARIES ${name})
  if(Z_CORE)
    set_property(GLOBAL APPEND PROPERTY ZANTOR_CORE_LIBRARIES ${name})
  endif()
endfunction()

# Stops the configuration when a CORE library reaches, directly or through the libraries it links,
# the GUI set, a Qt module outside the core set or a library that is not CORE itself.
function(zantor_check_core_layers)
  get_property(core GLOBAL PROPERTY ZANTOR_CORE_LIBRARIES)
  get_property(all GLOBAL PROPERTY ZANTOR_LIBRARIES)
  # Qt Sql holds no GUI: the sample store's "QSQLITE" connections go through it.
  set(allowed_qt Qt6::Core Qt6::Network Qt6::Concurrent Qt6::Sql)
  foreach(lib IN LISTS core)
    set(queue ${lib})
    set(seen "")
    while(queue)
      list(POP_FRONT queue item)
      if(item IN_LIST seen OR NOT TARGET ${item})
        continue()
      endif()
      list(APPEND seen ${item})
      if(item STREQUAL "zt_common" OR (item IN_LIST all AND NOT item IN_LIST core)
         OR (item MATCHES "^Qt6::" AND NOT item IN_LIST allowed_qt))
        message(FATAL_ERROR "${lib} is a core library but links ${item}")
      endif()
      if(item IN_LIST all OR item STREQUAL "zt_core")
        get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
        if(links)
          list(APPEND queue ${links})
        endif()
      endif()
    endwhile()
  endforeach()
endfunction()

# zantor_reuse_pch(<target> <links>...)
# Gives a test program or a test library the precompiled header of its link set: the GUI set's
# when what it links reaches Qt's widgets, the core set's otherwise. The compiler takes a reused
# header only when the macros its headers test are the same, and Qt's module headers test none of
# the module macros, so either header fits; a program without widgets keeps the core one so that
# widget names stay unknown to it. (QtTest, QCustomPlot, HDF5 and spdlog stay out of the headers:
# each made every object slower to compile by more than it saved where it is included.)
function(zantor_reuse_pch name)
  zantor_reuse_pch_set(set ${ARGN})
  target_precompile_headers(${name} REUSE_FROM zt_${set}_pch)
endfunction()

# zantor_reuse_pch_set(<out> <links>...): "common" when the links reach Qt's widgets, else "core".
function(zantor_reuse_pch_set out)
  set(queue ${ARGN})
  set(seen "")
  set(set core)
  while(queue)
    list(POP_FRONT queue item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1" item "${item}")
    if(item IN_LIST seen OR NOT TARGET ${item})
      continue()
    endif()
    list(APPEND seen ${item})
    if(item STREQUAL "Qt6::Widgets" OR item STREQUAL "zt_common")
      set(set common)
      break()
    endif()
    get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND queue ${links})
    endif()
  endwhile()
  set(${out} ${set} PARENT_SCOPE)
endfunction()

# zantor_test_objects(<program> <set> <source> <header or ""> <libraries>...)
# Compiles a fixture source that several test programs share once, into an object library of its
# own (one per link set), and puts its object into <program>. The objects are linked as before, one
# copy each, so nothing a program holds changes; only the compiler runs once instead of once per
# program. The first program to use it gives the libraries it compiles against.
function(zantor_test_objects program set source header)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${source})
  string(MAKE_C_IDENTIFIER "${rel}" id)
  set(lib zt_tso_${set}_${id})
  if(NOT TARGET ${lib})
    add_library(${lib} OBJECT ${source} ${header})
    target_link_libraries(${lib} PRIVATE Qt6::Test zt_testsupport ${ARGN})
    target_precompile_headers(${lib} REUSE_FROM zt_${set}_pch)
    # Most fixtures hold no class for moc and no form: they need no generator step.
    file(STRINGS ${source} generated REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|ui_")
    if(header)
      file(STRINGS ${header} in_header REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|ui_")
      list(APPEND generated ${in_header})
    endif()
    if(NOT generated)
      set_target_properties(${lib} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    endif()
  endif()
  target_sources(${program} PRIVATE $<TARGET_OBJECTS:${lib}>)
endfunction()

# zantor_test(<name> SOURCES <files>... [OWN <files>...] LIBS <targets>... [OWN_DISPLAY])
# One Qt Test program registered with CTest. Each test gets its own registry file, application
# settings file and working folder, so tests never see the user's settings or each other's files.
# Its tst_*.cpp and the OWN files are compiled for it alone; every other source (the fixtures that
# tests share) is compiled once for all the programs that list it. OWN_DISPLAY runs the program on
# an X display of its own (tests/support/own-display), for a test whose window must stay the active
# one: on the suite's shared display any other test may take the focus from it.
function(zantor_test name)
  cmake_parse_arguments(Z "OWN_DISPLAY" "TIMEOUT" "SOURCES;OWN;LIBS" ${ARGN})
  zantor_reuse_pch_set(set ${Z_LIBS})
  set(own ${Z_OWN})
  set(shared "")
  foreach(src IN LISTS Z_SOURCES)
    get_filename_component(src ${src} ABSOLUTE)
    get_filename_component(base ${src} NAME_WE)
    if(src MATCHES "\\.cpp$" AND NOT base MATCHES "^tst_")
      list(APPEND shared ${src})
    else()
      list(APPEND own ${src})
    endif()
  endforeach()
  # A shared source's header goes with it, so that moc runs over it once, in its object library.
  set(headers "")
  foreach(src IN LISTS shared)
    string(REGEX REPLACE "\\.cpp$" ".h" h ${src})
    list(APPEND headers ${h})
  endforeach()
  list(REMOVE_ITEM own ${headers})
  add_executable(${name} ${own})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  target_link_libraries(${name} PRIVATE Qt6::Test zt_testsupport ${Z_LIBS})
  target_precompile_headers(${name} REUSE_FROM zt_${set}_pch)
  # moc's collection file of a test program is nearly always empty (its classes' moc is included by
  # the tst_*.cpp): the precompiled header would make its compile many times longer.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  foreach(src IN LISTS shared)
    string(REGEX REPLACE "\\.cpp$" ".h" h ${src})
    if(NOT EXISTS ${h})
      set(h "")
    endif()
    zantor_test_objects(${name} ${set} ${src} "${h}" ${Z_LIBS})
  endforeach()
  zantor_test_objects(${name} core ${CMAKE_SOURCE_DIR}/tests/support/OwnOutputFolder.cpp "")
  if(ZANTOR_SANITIZE)
    zantor_test_objects(${name} core ${CMAKE_SOURCE_DIR}/tests/sanitize/KeepModulesLoaded.cpp "")
    zantor_test_objects(${name} core ${CMAKE_SOURCE_DIR}/tests/sanitize/ThreadsEndBeforeLeakCheck.cpp "")
    target_link_options(${name} PRIVATE -Wl,--export-dynamic-symbol=dlclose)
  endif()
  set(workdir ${CMAKE_BINARY_DIR}/tests/work/${name})
  file(MAKE_DIRECTORY ${workdir})
  if(Z_OWN_DISPLAY)
    add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/support/own-display $<TARGET_FILE:${name}>
             WORKING_DIRECTORY ${workdir})
  else()
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${workdir})
  endif()
  if(NOT Z_TIMEOUT)
    set(Z_TIMEOUT 300)
  endif()
  if(ZANTOR_SANITIZE)
    math(EXPR Z_TIMEOUT "${Z_TIMEOUT} * 3")  # the sanitizers make a program two to three times slower
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${Z_TIMEOUT}
    ENVIRONMENT "ZANTOR_REGISTRY_FILE=${workdir}/registry.ini;ZANTOR_SETTINGS_FILE=${workdir}/app.ini;ZANTOR_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZANTOR_RUNTIME_DIR=${ZANTOR_RUNTIME_DIR}")
endfunction()
