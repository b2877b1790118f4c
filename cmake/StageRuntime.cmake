# cmake -DSOURCE_DIR=<tree> -DRUNTIME_DIR=<folder of the program> -DSTATE_DIR=<folder in the build>
#       -DDARK_SHEET=<qdarkstyle's darkstyle.qss> -DLIGHT_SHEET=<qdarkstyle's lightstyle.qss>
#       -DICON_THEMES_DIR=<the folder of the installed icon themes> -P StageRuntime.cmake
#
# Stages the run-time folders config/, res/, rpt/ and theme/ of SOURCE_DIR beside the program. The
# program writes into them as it runs ("config/app.ini" keeps the recent projects, each model's
# "config/<model>.xml" its acquisition settings), so a build must never put the source's copy over
# what the program saved. One rule holds for every file:
#
# - a file missing beside the program is installed;
# - a file whose source has not changed since the last build is left as it is, whoever wrote it;
# - a file whose source changed is installed when the copy beside the program is still the one
#   the build staged (or already equals the new source); a copy the program has written since is
#   kept, and the build says so (delete it to take the source's).
#
# STATE_DIR/staged.txt records, per file, the SHA-256 of the source as the last build saw it. A
# build folder without that record (staged before it was kept) is judged by the files' times: a
# source edited after the copy was last written is installed, a copy written after its source's
# last edit is kept. Files removed from the source stay beside the program. Every file is written
# to a temporary name and renamed over its place, so a stopped build leaves no half file.
#
# Two files are made rather than copied: theme/darkstyle.qss is qdarkstyle's dark sheet followed by
# theme/darkstyle-own.qss, and theme/office.qss (the editors' sheet) its light sheet followed by
# theme/office-own.qss; they are made in STATE_DIR and staged from there by the same rule. The
# theme folder's build files and own sheets are not staged.
#
# The icon themes are made too: every icon named in theme/theme-icons.txt is taken from the
# Papirus-Dark and Papirus themes under ICON_THEMES_DIR at the sizes the program draws them from (a
# symbolic link read through to its file) into theme/icons/<theme>, each with an index.theme that
# lists only those folders. A name an installed theme does not hold stops the build: the program
# would show a blank button.
# FONT, when given, is the program's font file: it is staged as res/fonts/<its name> by the same rule.

cmake_minimum_required(VERSION 3.25)

foreach(var IN ITEMS SOURCE_DIR RUNTIME_DIR STATE_DIR DARK_SHEET LIGHT_SHEET ICON_THEMES_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "StageRuntime.cmake: ${var} is not set")
  endif()
endforeach()

set(folders config res rpt theme)
set(not_staged theme/CMakeLists.txt theme/ThemeResources.cpp theme/darkstyle-own.qss theme/office-own.qss
               theme/theme-icons.txt)

# Writes text to path through a temporary file, and only when it differs from what path holds.
function(write_whole path text)
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE "${path}.staging" "${text}")
  file(RENAME "${path}.staging" "${path}")
endfunction()

# The made sheets, each "<name>|<input>|<input>": the inputs one after another.
file(MAKE_DIRECTORY ${STATE_DIR}/made/theme)
set(made "")
foreach(pair IN ITEMS "darkstyle.qss|${DARK_SHEET}|${SOURCE_DIR}/theme/darkstyle-own.qss"
                      "office.qss|${LIGHT_SHEET}|${SOURCE_DIR}/theme/office-own.qss")
  string(REPLACE "|" ";" parts "${pair}")
  list(POP_FRONT parts name)
  set(text "")
  foreach(input IN LISTS parts)
    file(READ ${input} part)
    string(APPEND text "${part}")
  endforeach()
  write_whole(${STATE_DIR}/made/theme/${name} "${text}")
  list(APPEND made theme/${name})
endforeach()

# The icon themes' files: Papirus-Dark, the program's theme, and its light variant Papirus for the
# editors' light windows, each icon taken from the first context folder (actions, apps, ...) that
# holds it at that size. Papirus draws its action icons at 16, 22 and 24 pixels; Qt renders the SVG
# of the nearest size at the size a button asks for.
set(icon_sizes 16 22 24)
file(STRINGS ${SOURCE_DIR}/theme/theme-icons.txt icon_lines)
foreach(variant IN ITEMS Papirus-Dark Papirus)
  set(icon_root theme/icons/${variant})
  set(icon_dirs "")
  # The context folders of each size, in name order (a theme folder holds thousands of icons: each
  # icon is looked for by its path, never by a search).
  foreach(size IN LISTS icon_sizes)
    file(GLOB contexts_${size} LIST_DIRECTORIES true RELATIVE "${ICON_THEMES_DIR}/${variant}/${size}x${size}"
         "${ICON_THEMES_DIR}/${variant}/${size}x${size}/*")
    list(SORT contexts_${size})
  endforeach()
  foreach(line IN LISTS icon_lines)
    string(STRIP "${line}" icon)
    if(icon STREQUAL "" OR icon MATCHES "^#")
      continue()
    endif()
    set(found FALSE)
    foreach(size IN LISTS icon_sizes)
      set(candidate "")
      foreach(context IN LISTS contexts_${size})
        if(EXISTS "${ICON_THEMES_DIR}/${variant}/${size}x${size}/${context}/${icon}.svg")
          set(candidate "${ICON_THEMES_DIR}/${variant}/${size}x${size}/${context}/${icon}.svg")
          set(candidate_context ${context})
          break()
        endif()
      endforeach()
      if(candidate STREQUAL "")
        continue()
      endif()
      file(REAL_PATH "${candidate}" real)
      set(dir ${size}x${size}/${candidate_context})
      list(APPEND icon_dirs ${dir})
      file(READ "${real}" svg)
      file(MAKE_DIRECTORY ${STATE_DIR}/made/${icon_root}/${dir})
      write_whole(${STATE_DIR}/made/${icon_root}/${dir}/${icon}.svg "${svg}")
      list(APPEND made ${icon_root}/${dir}/${icon}.svg)
      set(found TRUE)
    endforeach()
    if(NOT found)
      message(FATAL_ERROR "The icon theme ${ICON_THEMES_DIR}/${variant} has no icon \"${icon}\" "
                          "(theme/theme-icons.txt); install papirus-icon-theme (scripts/deps)")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES icon_dirs)
  list(SORT icon_dirs)
  list(JOIN icon_dirs "," directories)
  set(index "[Icon Theme]\nName=${variant}\nComment=The icons Zantor takes from the ${variant} theme\n")
  string(APPEND index "Directories=${directories}\n")
  foreach(dir IN LISTS icon_dirs)
    string(REGEX MATCH "^[0-9]+" size "${dir}")
    string(APPEND index "\n[${dir}]\nSize=${size}\nType=Fixed\n")
  endforeach()
  write_whole(${STATE_DIR}/made/${icon_root}/index.theme "${index}")
  list(APPEND made ${icon_root}/index.theme)
endforeach()

# Every staged file: its path relative to the run-time folder, and where its source is. Per-file
# values are kept under a key made from the path, which may hold characters a name may not.
set(staged "")
foreach(folder IN LISTS folders)
  file(MAKE_DIRECTORY ${RUNTIME_DIR}/${folder})
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*)
  foreach(rel IN LISTS files)
    if(NOT rel IN_LIST not_staged AND NOT rel IN_LIST made)
      list(APPEND staged ${rel})
      string(MD5 key "${rel}")
      set(source_${key} ${SOURCE_DIR}/${rel})
    endif()
  endforeach()
endforeach()
foreach(rel IN LISTS made)
  list(APPEND staged ${rel})
  string(MD5 key "${rel}")
  set(source_${key} ${STATE_DIR}/made/${rel})
endforeach()
if(FONT)
  get_filename_component(font_name "${FONT}" NAME)
  set(rel res/fonts/${font_name})
  list(APPEND staged ${rel})
  string(MD5 key "${rel}")
  set(source_${key} ${FONT})
endif()
list(SORT staged)

# The record of the last build: "<sha256>  <relative path>" a line.
set(record ${STATE_DIR}/staged.txt)
set(have_record FALSE)
if(EXISTS ${record})
  set(have_record TRUE)
  file(STRINGS ${record} lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9a-f]+)  (.+)$")
      string(MD5 key "${CMAKE_MATCH_2}")
      set(recorded_${key} ${CMAKE_MATCH_1})
    endif()
  endforeach()
endif()

# Sets <out> to TRUE when target is to be replaced by source (see the rule above).
function(should_install out key source source_hash target)
  set(${out} FALSE PARENT_SCOPE)
  if(NOT EXISTS "${target}")
    set(${out} TRUE PARENT_SCOPE)
    return()
  endif()
  if("${recorded_${key}}" STREQUAL source_hash)
    return()
  endif()
  file(SHA256 "${target}" target_hash)
  if(target_hash STREQUAL source_hash)
    return()
  endif()
  if(DEFINED recorded_${key})
    if(target_hash STREQUAL recorded_${key})
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  elseif(NOT have_record)
    file(TIMESTAMP "${source}" source_time "%s" UTC)
    file(TIMESTAMP "${target}" target_time "%s" UTC)
    if(source_time GREATER target_time)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endif()
  message(NOTICE "Kept ${target}: the program has written it since the build staged it, and its "
                 "source ${source} has changed; delete it to install the source's copy.")
endfunction()

set(new_record "")
foreach(rel IN LISTS staged)
  string(MD5 key "${rel}")
  set(source "${source_${key}}")
  set(target "${RUNTIME_DIR}/${rel}")
  file(SHA256 "${source}" source_hash)
  should_install(install ${key} "${source}" ${source_hash} "${target}")
  if(install)
    get_filename_component(dir "${target}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(COPY_FILE "${source}" "${target}.staging")
    file(RENAME "${target}.staging" "${target}")
  endif()
  string(APPEND new_record "${source_hash}  ${rel}\n")
endforeach()
write_whole(${record} "${new_record}")
