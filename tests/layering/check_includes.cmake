# Fails when a file under src/ includes a header of a folder above its own,
# when a window outside shell/ and app/ reaches the main window's instance
# (each is handed what it works on), or when store/ or rules/ reach the
# interaction layer: they show no message, beep or ask nothing, and choose no
# file (they take paths and return what happened; the commands above tell
# and ask).
# Usage: cmake -DSOURCE_DIR=<src> -P check_includes.cmake
# Rank of each folder; the windows on one rank may not include each other.
set(ranks platform=0 store=1 rules=2 shell=3 scorecard_editor=4 course_editor=4 statistics=4 preferences=4
    legacy=4 app=5)
foreach(entry IN LISTS ranks)
  string(REPLACE "=" ";" pair ${entry})
  list(GET pair 0 name)
  list(GET pair 1 rank)
  set(rank_${name} ${rank})
  list(APPEND folders ${name})
endforeach()

set(faults "")
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
foreach(file IN LISTS files)
  string(REGEX MATCH "^[^/]+" own ${file})
  if(NOT DEFINED rank_${own})
    list(APPEND faults "${file}: folder ${own} has no place in the layering")
    continue()
  endif()
  if(NOT own STREQUAL "shell" AND NOT own STREQUAL "app")
    file(STRINGS ${SOURCE_DIR}/${file} reaches REGEX "MainWindow::instance")
    if(reaches)
      list(APPEND faults "${file}: uses MainWindow::instance outside shell/ and app/")
    endif()
  endif()
  if(own STREQUAL "store" OR own STREQUAL "rules")
    file(STRINGS ${SOURCE_DIR}/${file} tells
         REGEX "platform/interaction\\.h|interaction\\(\\)|showMessage|beep|choose(Folder|OpenFile)|(Folder|OpenFile)Request")
    if(tells)
      list(APPEND faults "${file}: ${own}/ shows a message, beeps or asks the user: ${tells}")
    endif()
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    string(REGEX MATCH "^[^/]+" theirs ${header})
    if(theirs STREQUAL own OR NOT header MATCHES "/")
      continue()
    endif()
    if(NOT DEFINED rank_${theirs})
      list(APPEND faults "${file}: includes ${header} from outside the layering")
    elseif(NOT rank_${theirs} LESS rank_${own})
      list(APPEND faults "${file} (${own}) includes ${header} (${theirs}), which is not below it")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the layering:\n  ${text}")
endif()
list(LENGTH files count)
message(STATUS "${count} files follow the layering")
