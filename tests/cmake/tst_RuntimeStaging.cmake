# cmake -DTOP=<source tree> -DWORK=<scratch folder> -DGENERATOR=<generator> -DDARK_SHEET=<sheet>
#       -DLIGHT_SHEET=<sheet> -DICON_THEMES_DIR=<the folder of the installed icon themes> -P tst_RuntimeStaging.cmake
#
# Builds the staging target of a scratch project (written below) over a copy of the tree's
# run-time folders, again and again, as scripts/run builds before every start. Between the builds
# the program's writes are made as the program makes them (the recent projects in
# config/app.ini, a ticked channel in config/T537C1.xml) and the source is edited; each build must
# keep the former and install the latter.

cmake_minimum_required(VERSION 3.25)

set(src ${WORK}/src)
set(build ${WORK}/build)
set(bin ${build}/bin)
set(record ${build}/zt_runtime-staging/staged.txt)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${src})
foreach(folder IN ITEMS config res rpt theme)
  file(COPY ${TOP}/${folder} DESTINATION ${src})
endforeach()

function(fail text)
  message(FATAL_ERROR "${text}")
endfunction()

function(read_file out path)
  if(NOT EXISTS ${path})
    fail("${path} is missing")
  endif()
  file(READ ${path} text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(expect_same_file a b)
  file(SHA256 ${a} ha)
  file(SHA256 ${b} hb)
  if(NOT ha STREQUAL hb)
    fail("${b} differs from ${a}")
  endif()
endfunction()

function(expect_holds path text)
  read_file(body ${path})
  string(FIND "${body}" "${text}" at)
  if(at LESS 0)
    fail("${path} does not hold \"${text}\"")
  endif()
endfunction()

function(expect_output_holds output text)
  string(FIND "${output}" "${text}" at)
  if(at LESS 0)
    fail("the build did not say \"${text}\":\n${output}")
  endif()
endfunction()

function(expect_output_lacks output text)
  string(FIND "${output}" "${text}" at)
  if(at GREATER_EQUAL 0)
    fail("the build said \"${text}\":\n${output}")
  endif()
endfunction()

function(append path text)
  file(APPEND ${path} "${text}")
endfunction()

# Replaces text in a file whole, as the program's writers replace a file.
function(replace_in path from to)
  read_file(body ${path})
  string(FIND "${body}" "${from}" at)
  if(at LESS 0)
    fail("${path} does not hold \"${from}\" to replace")
  endif()
  string(REPLACE "${from}" "${to}" body "${body}")
  file(WRITE ${path}.new "${body}")
  file(RENAME ${path}.new ${path})
endfunction()

function(set_time path stamp)
  execute_process(COMMAND touch -d ${stamp} ${path} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    fail("touch -d ${stamp} ${path} failed")
  endif()
endfunction()

# Builds the scratch project; out receives what the build printed.
function(build_staging out)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE text)
  if(NOT rc EQUAL 0)
    fail("the staging build failed:\n${text}")
  endif()
  file(GLOB_RECURSE left ${bin}/*.staging)
  if(left)
    fail("temporary files left beside the program: ${left}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The hash of every file beside the program, one line each.
function(runtime_hashes out)
  file(GLOB_RECURSE files RELATIVE ${bin} ${bin}/*)
  list(SORT files)
  set(lines "")
  foreach(rel IN LISTS files)
    file(SHA256 ${bin}/${rel} h)
    string(APPEND lines "${h} ${rel}\n")
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# A project with nothing but the program's staging target, called as the build calls it.
file(WRITE ${WORK}/project/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(RuntimeStagingCheck NONE)
include(${TOP}/cmake/RuntimeStaging.cmake)
zantor_runtime_staging(zt_runtime SOURCE_DIR ${src} RUNTIME_DIR \${CMAKE_BINARY_DIR}/bin
  DARK_SHEET ${DARK_SHEET} LIGHT_SHEET ${LIGHT_SHEET} ICON_THEMES_DIR ${ICON_THEMES_DIR})
")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/project -B ${build} -G ${GENERATOR}
                RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE text)
if(NOT rc EQUAL 0)
  fail("configuring the staging project failed:\n${text}")
endif()

# First build: every run-time file is staged; the sheets are qdarkstyle's followed by ours; the
# theme folder's build files and own sheets are not.
build_staging(out)
file(GLOB_RECURSE sources RELATIVE ${src} ${src}/*)
set(not_staged theme/CMakeLists.txt theme/ThemeResources.cpp theme/darkstyle-own.qss theme/office-own.qss
               theme/theme-icons.txt)
foreach(rel IN LISTS sources)
  if(rel IN_LIST not_staged)
    if(EXISTS ${bin}/${rel})
      fail("${rel} was staged")
    endif()
  else()
    expect_same_file(${src}/${rel} ${bin}/${rel})
  endif()
endforeach()
foreach(pair IN ITEMS "darkstyle.qss|${DARK_SHEET}|darkstyle-own.qss" "office.qss|${LIGHT_SHEET}|office-own.qss")
  string(REPLACE "|" ";" parts "${pair}")
  list(GET parts 0 sheet)
  list(GET parts 1 theirs)
  list(GET parts 2 ours)
  read_file(a ${theirs})
  read_file(b ${src}/theme/${ours})
  read_file(staged ${bin}/theme/${sheet})
  if(NOT staged STREQUAL "${a}${b}")
    fail("theme/${sheet} is not qdarkstyle's sheet followed by theme/${ours}")
  endif()
endforeach()

# The icon themes: every named icon at each size the installed theme draws it, as a file of its own
# with the content of the file a symbolic link of the theme leads to (format-text-color is one),
# and an index.theme whose folders are the ones staged.
file(STRINGS ${src}/theme/theme-icons.txt names REGEX "^[a-z]")
list(LENGTH names name_count)
if(name_count LESS 40)
  fail("theme/theme-icons.txt names ${name_count} icons")
endif()
foreach(variant IN ITEMS Papirus-Dark Papirus)
  set(icons ${bin}/theme/icons/${variant})
  expect_holds(${icons}/index.theme "Name=${variant}\n")
  foreach(name IN LISTS names)
    set(sizes_found 0)
    foreach(size IN ITEMS 16 22 24)
      file(GLOB theirs "${ICON_THEMES_DIR}/${variant}/${size}x${size}/*/${name}.svg")
      if(NOT theirs)
        continue()
      endif()
      list(SORT theirs)
      list(GET theirs 0 first)
      file(RELATIVE_PATH rel ${ICON_THEMES_DIR}/${variant} ${first})
      if(IS_SYMLINK ${icons}/${rel} OR NOT EXISTS ${icons}/${rel})
        fail("${variant}/${rel} is not staged as a file of its own")
      endif()
      file(REAL_PATH ${first} real)
      expect_same_file(${real} ${icons}/${rel})
      get_filename_component(dir ${rel} DIRECTORY)
      expect_holds(${icons}/index.theme "[${dir}]\nSize=${size}\n")
      math(EXPR sizes_found "${sizes_found} + 1")
    endforeach()
    if(sizes_found EQUAL 0)
      fail("the installed ${variant} has no ${name}, yet the build passed")
    endif()
  endforeach()
endforeach()

# The program saves a project (its recent list in app.ini) and ticks channel U2 of the T537C1's
# acquisition; meanwhile the source changes: a report template, our dark sheet, the app.ini the
# program ships with, another model's parameter file, a new file; a staged picture is deleted.
set(recent "recentfiles=/home/tester/proj1.mv, /home/tester/older.mv")
append(${bin}/config/app.ini "\n[General]\n${recent}\n")
replace_in(${bin}/config/T537C1.xml "<U2 Name=\"U,2\" Color=\"ffb8bb26\" Checked=\"0\"/>"
                                    "<U2 Name=\"U,2\" Color=\"ffb8bb26\" Checked=\"1\"/>")
file(READ ${bin}/config/T537C1.xml saved_acquisition)
append(${src}/rpt/lvrt.xml "<!-- a later template -->\n")
append(${src}/theme/darkstyle-own.qss "QLabel#later { color: red; }\n")
append(${src}/config/app.ini "\n[ui_later]\nmargins=\"1,1,1,1\"\n")
replace_in(${src}/config/T521H.xml "<?xml" "<!-- later -->\n<?xml")
file(WRITE ${src}/config/later.json "{}\n")
file(REMOVE ${bin}/res/none.png)

# Second build: what the program wrote is kept (and the kept app.ini named, its source having
# changed), what changed in the source is installed.
build_staging(out)
expect_holds(${bin}/config/app.ini "${recent}")
read_file(acquisition ${bin}/config/T537C1.xml)
if(NOT acquisition STREQUAL saved_acquisition)
  fail("config/T537C1.xml lost the saved acquisition setting")
endif()
expect_output_holds("${out}" "Kept ${bin}/config/app.ini")
expect_output_lacks("${out}" "T537C1")
expect_same_file(${src}/rpt/lvrt.xml ${bin}/rpt/lvrt.xml)
expect_same_file(${src}/config/T521H.xml ${bin}/config/T521H.xml)
expect_same_file(${src}/config/later.json ${bin}/config/later.json)
expect_same_file(${src}/res/none.png ${bin}/res/none.png)
expect_holds(${bin}/theme/darkstyle.qss "QLabel#later { color: red; }")

# Third build, nothing changed: nothing beside the program changes, and nothing is named.
runtime_hashes(before)
build_staging(out)
runtime_hashes(after)
if(NOT before STREQUAL after)
  fail("a build without source changes changed the run-time files:\n${before}\n---\n${after}")
endif()
expect_output_lacks("${out}" "Kept")

# A build folder staged before the record was kept: the newer of a file and its source wins. A
# template copied before its source's last edit is replaced; app.ini, written by the program after
# its source's last edit, is kept.
file(REMOVE ${record})
file(WRITE ${bin}/rpt/HVRT.xml "<report name=\"an older template\"/>\n")
set_time(${bin}/rpt/HVRT.xml 2021-01-01)
set_time(${src}/rpt/HVRT.xml 2022-01-01)
set_time(${src}/config/app.ini 2022-01-01)
set_time(${bin}/config/app.ini 2023-01-01)
build_staging(out)
expect_same_file(${src}/rpt/HVRT.xml ${bin}/rpt/HVRT.xml)
expect_holds(${bin}/config/app.ini "${recent}")
expect_output_holds("${out}" "Kept ${bin}/config/app.ini")
if(NOT EXISTS ${record})
  fail("the build kept no record of what it staged")
endif()

# With the record back, a later change of app.ini's source still leaves the program's copy.
append(${src}/config/app.ini "\n[ui_later2]\nmargins=\"2,2,2,2\"\n")
build_staging(out)
expect_holds(${bin}/config/app.ini "${recent}")
expect_output_holds("${out}" "Kept ${bin}/config/app.ini")

# A kept file deleted by the user is installed from the source again.
file(REMOVE ${bin}/config/app.ini)
build_staging(out)
expect_same_file(${src}/config/app.ini ${bin}/config/app.ini)
message(STATUS "run-time staging: all checks passed")
