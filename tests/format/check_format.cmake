# Fails when a C++ source differs from what clang-format makes of it with the
# project's .clang-format.
# Usage: cmake -DSOURCE_DIR=<project> -DCLANG_FORMAT=<program> -P check_format.cmake
set(sources "")
foreach(folder src tests bench fuzz tools)
  file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  list(APPEND sources ${found})
endforeach()
list(SORT sources)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result ERROR_VARIABLE report)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${report}\nRun: clang-format -i <file> (the files named above)")
endif()
