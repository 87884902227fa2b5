# SPDX-License-Identifier: MIT
# The four programs, each described once. The build, ./run (through the
# generated programs.tsv), the end-to-end tests and the packaging all read
# who a program is from here:
#   EXECUTABLE  its file name, which is also its window title and its Japanese menu name
#   COMMAND     the ASCII command installed beside it
#   RUN_NAMES   more names ./run accepts, beside the executable, target and command
#   FOLDER      its folder: its form, main.cpp, tests, icon (icon.svg) and
#               its manual page's own sections (manual.en, manual.ja)
#   DESKTOP_ID  its desktop entry, icon name, metainfo and window class
#   and the texts of its menu entry, metainfo and manual page.
# mado_program_get(VAR TARGET FIELD) reads a field back; MADO_PROGRAMS lists the targets.

set(MADO_PROGRAM_FIELDS FOLDER EXECUTABLE COMMAND RUN_NAMES DESKTOP_ID NAME GENERIC_NAME GENERIC_NAME_JA
  SUMMARY SUMMARY_JA DESCRIPTION CATEGORIES KEYWORDS KEYWORDS_JA)

function(mado_program target)
  cmake_parse_arguments(PARSE_ARGV 1 P "" "${MADO_PROGRAM_FIELDS}" "")
  foreach(field IN LISTS MADO_PROGRAM_FIELDS)
    set_property(GLOBAL PROPERTY "mado_${target}_${field}" "${P_${field}}")
  endforeach()
  set_property(GLOBAL PROPERTY "mado_${target}_ICON" "${PROJECT_SOURCE_DIR}/${P_FOLDER}/icon.svg")
  set_property(GLOBAL APPEND PROPERTY mado_programs ${target})
endfunction()

function(mado_program_get var target field)
  get_property(value GLOBAL PROPERTY "mado_${target}_${field}")
  set(${var} "${value}" PARENT_SCOPE)
endfunction()

# mado_program_commands(VAR TARGET): the commands that start a program, its
# ASCII command first; an ASCII executable name is a command too. The
# command path holds ASCII names only, as Debian's policy asks: a Japanese
# executable is started by its ASCII command or its menu entry.
function(mado_program_commands var target)
  mado_program_get(command ${target} COMMAND)
  mado_program_get(executable ${target} EXECUTABLE)
  set(commands "${command}")
  if(NOT executable STREQUAL command AND executable MATCHES "^[!-~]+$")
    list(APPEND commands "${executable}")
  endif()
  set(${var} "${commands}" PARENT_SCOPE)
endfunction()

mado_program(calendar
  FOLDER calendar
  EXECUTABLE "カレンダー"
  COMMAND mado-calendar
  DESKTOP_ID org.mado.Calendar
  NAME "Calendar"
  GENERIC_NAME "Month Calendar" GENERIC_NAME_JA "月のカレンダー"
  SUMMARY "Shows a month and marks a day in it" SUMMARY_JA "ひと月を表示し、日を選びます"
  DESCRIPTION "A month calendar with a Japanese heading: weekday names and day numbers in seven columns, Sunday in red and Saturday in blue, and a frame around one day. Click a day to frame it; the buttons beside the heading step one month back or forward."
  CATEGORIES "Office;Calendar;"
  KEYWORDS "calendar;month;date;" KEYWORDS_JA "カレンダー;月;日付;")

mado_program(scrollpane
  FOLDER canvas
  EXECUTABLE "scrollpane"
  COMMAND mado-scrollpane
  RUN_NAMES canvas
  DESKTOP_ID org.mado.ScrollPane
  NAME "scrollpane"
  GENERIC_NAME "Scrolling Canvas" GENERIC_NAME_JA "スクロールするキャンバス"
  SUMMARY "Moves a large canvas with scroll bars or by dragging" SUMMARY_JA "大きなキャンバスをスクロールバーやドラッグで動かします"
  DESCRIPTION "A pale yellow canvas with a grey diagonal and a grey box, larger than its resizable window. Two scroll bars, placed anew whenever the window changes size, move it; so does dragging it with the left mouse button."
  CATEGORIES "Graphics;Viewer;"
  KEYWORDS "canvas;scroll;drag;" KEYWORDS_JA "キャンバス;スクロール;ドラッグ;")

mado_program(player
  FOLDER player
  EXECUTABLE "音楽"
  COMMAND mado-player
  RUN_NAMES music
  DESKTOP_ID org.mado.Player
  NAME "Music"
  GENERIC_NAME "Music Player" GENERIC_NAME_JA "音楽プレーヤー"
  SUMMARY "Plays and stops the tune that comes with it" SUMMARY_JA "付属の曲を再生し、停止します"
  DESCRIPTION "A two-button player: 再生 plays the MIDI tune pio.mid that lies beside the program, 停止 stops it, and closing the window stops it too. The tune is played through a General MIDI soundfont."
  CATEGORIES "AudioVideo;Audio;Player;"
  KEYWORDS "music;midi;play;" KEYWORDS_JA "音楽;再生;")

mado_program(shadebar
  FOLDER gradient
  EXECUTABLE "shadebar"
  COMMAND mado-shadebar
  RUN_NAMES gradient
  DESKTOP_ID org.mado.ShadeBar
  NAME "shadebar"
  GENERIC_NAME "Gradient Band" GENERIC_NAME_JA "グラデーションの帯"
  SUMMARY "Shows a band shaded from light violet to green" SUMMARY_JA "薄紫から緑へのグラデーションの帯を表示します"
  DESCRIPTION "A window with one band across it, filled once at start-up with a horizontal gradient from light violet at the left to green at the right."
  CATEGORIES "Graphics;Viewer;"
  KEYWORDS "gradient;colour;color;" KEYWORDS_JA "グラデーション;色;")

get_property(MADO_PROGRAMS GLOBAL PROPERTY mado_programs)

# The table of programs for ./run, written when this file is run as a script
# (cmake -DMADO_PROGRAMS_TSV=FILE -P cmake/programs.cmake), without a build:
# target, executable, command, desktop id, the commands installed (as
# mado_program_commands gives them) and the names ./run accepts, the last
# two comma-separated.
if(DEFINED MADO_PROGRAMS_TSV)
  set(_tsv "")
  foreach(target IN LISTS MADO_PROGRAMS)
    mado_program_get(exe ${target} EXECUTABLE)
    mado_program_get(command ${target} COMMAND)
    mado_program_get(id ${target} DESKTOP_ID)
    mado_program_get(names ${target} RUN_NAMES)
    list(PREPEND names ${exe} ${target} ${command})
    list(REMOVE_DUPLICATES names)
    list(JOIN names "," names)
    mado_program_commands(commands ${target})
    list(JOIN commands "," commands)
    string(APPEND _tsv "${target}\t${exe}\t${command}\t${id}\t${commands}\t${names}\n")
  endforeach()
  file(WRITE "${MADO_PROGRAMS_TSV}" "${_tsv}")
endif()

# mado_add_program(TARGET FORM_LIBRARY): the program from its folder's
# main.cpp and its form library, with program_identity.h generated from the
# list above, installed in the program folder with its ASCII names linked
# from the command path.
function(mado_add_program target form)
  mado_program_get(EXECUTABLE ${target} EXECUTABLE)
  mado_program_get(COMMAND ${target} COMMAND)
  mado_program_get(DESKTOP_ID ${target} DESKTOP_ID)
  configure_file("${PROJECT_SOURCE_DIR}/cmake/program_identity.h.in"
    "${CMAKE_CURRENT_BINARY_DIR}/identity/program_identity.h" @ONLY)
  add_executable(${target} main.cpp)
  target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/identity")
  target_link_libraries(${target} PRIVATE ${form})
  # The program's own icon, built in as :/icons/<desktop id>.png, for its
  # windows where no icon theme has it (a program that is not installed).
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  mado_program_get(svg ${target} ICON)
  set(png "${CMAKE_CURRENT_BINARY_DIR}/icon/${DESKTOP_ID}.png")
  add_custom_command(OUTPUT "${png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/icon"
    COMMAND "${RSVG_CONVERT}" -w 128 -h 128 -o "${png}" "${svg}"
    DEPENDS "${svg}" VERBATIM)
  # The built-in resource registers itself with Qt's core library, which
  # the program's own code never names: it stands apart, in a library of
  # its own.
  add_library(${target}_icon OBJECT)
  qt_add_resources(${target}_icon program_icon PREFIX /icons BASE "${CMAKE_CURRENT_BINARY_DIR}/icon" FILES "${png}")
  target_link_libraries(${target}_icon PRIVATE Qt6::Core)
  target_link_libraries(${target} PRIVATE ${target}_icon)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME "${EXECUTABLE}")
  install(TARGETS ${target} RUNTIME DESTINATION "${MADO_PROGRAMDIR}")
  file(RELATIVE_PATH bin_to_program "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${MADO_PROGRAMDIR}/${EXECUTABLE}")
  mado_program_commands(names ${target})
  foreach(name IN LISTS names)
    install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
      file(CREATE_LINK \"${bin_to_program}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${name}\" SYMBOLIC)")
  endforeach()
endfunction()
