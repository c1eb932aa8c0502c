# Runs one scenario script through skerrow-sim and compares what it prints, exit status
# included, with the .out file beside the script. The program folder varies from build to
# build and is written as @PROGRAM_FOLDER@ in the expected output.
# With UPDATE=1 in the environment the .out file is rewritten instead (review the diff!).
get_filename_component(folder ${SIM} DIRECTORY)
string(REGEX REPLACE "\\.sim$" ".out" expected_file ${SCRIPT})

execute_process(COMMAND ${SIM} ${SCRIPT}
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
string(REPLACE "${folder}" "@PROGRAM_FOLDER@" output "${output}")
set(actual "${output}${errors}exit ${status}\n")

if("$ENV{UPDATE}" STREQUAL "1")
  file(WRITE ${expected_file} "${actual}")
  return()
endif()
file(READ ${expected_file} expected)
if(NOT actual STREQUAL expected)
  string(REGEX REPLACE "\\.sim$" ".actual" actual_file ${SCRIPT})
  get_filename_component(actual_name ${actual_file} NAME)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${actual_name} "${actual}")
  execute_process(COMMAND diff -u ${expected_file} ${CMAKE_CURRENT_BINARY_DIR}/${actual_name})
  # A state line is one long JSON object: name the fields that moved.
  get_filename_component(here ${CMAKE_CURRENT_LIST_FILE} DIRECTORY)
  execute_process(COMMAND ${PYTHON} ${here}/state_diff.py ${expected_file}
                          ${CMAKE_CURRENT_BINARY_DIR}/${actual_name})
  message(FATAL_ERROR "output differs from ${expected_file}")
endif()
