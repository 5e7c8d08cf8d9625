# Reads every `#include "folder/..."` of the program's sources and fails, naming the file and the
# line, when one goes against the direction the folders depend in:
#   app -> window -> school -> bells -> {timetable, sound} -> core,  window -> panels -> core,
#   window -> grid -> timetable, window -> resources.
# A folder may include itself and every folder below it along these arrows. `core` also holds
# no widgets: none of its files includes a header of Qt Widgets.
# Run as: cmake -DSOURCE_DIR=<root> -P CheckLayering.cmake

set(below_core "")
set(below_resources "")
set(below_timetable core)
set(below_grid timetable core)
set(below_sound core)
set(below_panels core)
set(below_bells timetable sound core)
set(below_school bells timetable sound core)
set(below_window school bells grid timetable sound panels resources core)
set(below_app window school bells grid timetable sound panels resources core)
set(folders app window school bells grid timetable sound panels resources core)

set(widget_headers QWidget QMessageBox QApplication QDialog QLabel QLineEdit QPushButton
    QTableView QTextEdit QListWidget QSystemTrayIcon QMenu QAction QColorDialog)

set(failures 0)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
       ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]+\"([a-z]+)/")
        set(target ${CMAKE_MATCH_1})
        list(FIND folders ${target} known)
        list(FIND below_${folder} ${target} allowed)
        if(known GREATER_EQUAL 0 AND NOT target STREQUAL folder AND allowed LESS 0)
          message(SEND_ERROR "${source}:${number}: ${folder}/ must not include ${target}/: ${line}")
          math(EXPR failures "${failures} + 1")
        endif()
      elseif(folder STREQUAL "core" AND line MATCHES "^[ \t]*#[ \t]*include[ \t]+<(Q[A-Za-z]+)>")
        list(FIND widget_headers ${CMAKE_MATCH_1} widget)
        if(widget GREATER_EQUAL 0)
          message(SEND_ERROR "${source}:${number}: core/ holds no widgets: ${line}")
          math(EXPR failures "${failures} + 1")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} include(s) against the folders' direction")
endif()
message(STATUS "every include follows the folders' direction")
