# Runs one end-to-end case: a program in a fresh folder holding the case's
# INPUT.DAT and the files of its before/ folder; then that folder must hold
# exactly INPUT.DAT and the files of after/, byte for byte (a Windows build
# those of after-windows/ where it holds them), and the program
# must have ended with the status in exit_status (0 when absent), printed the
# text of console on its error output and of output (output-windows for a
# Windows build, where the case holds one) on its standard output (nothing
# when absent).
#
# The program is tubnet unless the file `program` names another; the file
# `arguments`, when present, holds its arguments one per line.
#
#   cmake -DPROGRAM_DIR=... -DPROGRAM_SUFFIX=... [-DEMULATOR=...] -DCASE_DIR=... -DRUN_DIR=...
#     -P run_case.cmake

file(REMOVE_RECURSE ${RUN_DIR})
file(MAKE_DIRECTORY ${RUN_DIR})
if(EXISTS ${CASE_DIR}/INPUT.DAT)
  file(COPY ${CASE_DIR}/INPUT.DAT DESTINATION ${RUN_DIR})
endif()
if(IS_DIRECTORY ${CASE_DIR}/before)
  file(COPY ${CASE_DIR}/before/ DESTINATION ${RUN_DIR})
endif()

set(program tubnet)
if(EXISTS ${CASE_DIR}/program)
  file(STRINGS ${CASE_DIR}/program program LIMIT_COUNT 1)
endif()
set(arguments "")
if(EXISTS ${CASE_DIR}/arguments)
  file(STRINGS ${CASE_DIR}/arguments arguments)
endif()
execute_process(COMMAND ${EMULATOR} ${PROGRAM_DIR}/${program}${PROGRAM_SUFFIX} ${arguments}
  WORKING_DIRECTORY ${RUN_DIR}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE stdout
  ERROR_VARIABLE stderr)

set(failures "")

set(expected_status 0)
if(EXISTS ${CASE_DIR}/exit_status)
  file(STRINGS ${CASE_DIR}/exit_status expected_status LIMIT_COUNT 1)
endif()
if(NOT "${status}" STREQUAL "${expected_status}")
  string(APPEND failures "exit status ${status}, expected ${expected_status}\n")
endif()

# The console of Windows ends its lines with CR LF; the files are compared as
# they are.
if(EMULATOR)
  string(REPLACE "\r\n" "\n" stderr "${stderr}")
  string(REPLACE "\r\n" "\n" stdout "${stdout}")
endif()
set(expected_console "")
if(EXISTS ${CASE_DIR}/console)
  file(READ ${CASE_DIR}/console expected_console)
endif()
if(NOT "${stderr}" STREQUAL "${expected_console}")
  string(APPEND failures "console:\n${stderr}expected:\n${expected_console}")
endif()
set(expected_output "")
if(EMULATOR AND EXISTS ${CASE_DIR}/output-windows)
  file(READ ${CASE_DIR}/output-windows expected_output)
elseif(EXISTS ${CASE_DIR}/output)
  file(READ ${CASE_DIR}/output expected_output)
endif()
if(NOT "${stdout}" STREQUAL "${expected_output}")
  string(APPEND failures "standard output:\n${stdout}expected:\n${expected_output}")
endif()

file(GLOB_RECURSE found RELATIVE ${RUN_DIR} LIST_DIRECTORIES false ${RUN_DIR}/*)
set(expected "")
if(IS_DIRECTORY ${CASE_DIR}/after)
  file(GLOB_RECURSE expected RELATIVE ${CASE_DIR}/after LIST_DIRECTORIES false
    ${CASE_DIR}/after/*)
endif()
if(EXISTS ${CASE_DIR}/INPUT.DAT)
  list(APPEND expected INPUT.DAT)
  list(APPEND compare_with_source INPUT.DAT)
endif()
list(SORT found)
list(SORT expected)
if(NOT "${found}" STREQUAL "${expected}")
  string(APPEND failures "files in the folder: ${found}\nexpected: ${expected}\n")
endif()

foreach(name IN LISTS expected)
  # INPUT.DAT stays as the case gave it; a case without one may expect one
  # written by the program in after/.
  if(name STREQUAL "INPUT.DAT" AND EXISTS ${CASE_DIR}/INPUT.DAT)
    set(wanted ${CASE_DIR}/INPUT.DAT)
  elseif(EMULATOR AND EXISTS ${CASE_DIR}/after-windows/${name})
    # What a Windows build writes of its own, such as the command line of
    # the model's run for PEST.
    set(wanted ${CASE_DIR}/after-windows/${name})
  else()
    set(wanted ${CASE_DIR}/after/${name})
  endif()
  if(EXISTS ${RUN_DIR}/${name})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${wanted} ${RUN_DIR}/${name}
      RESULT_VARIABLE differs)
    if(differs)
      file(READ ${RUN_DIR}/${name} got_text)
      file(READ ${wanted} wanted_text)
      string(APPEND failures
        "${name} differs.\n--- written:\n${got_text}\n--- expected:\n${wanted_text}\n")
    endif()
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "case ${CASE_DIR} failed; its folder is kept at ${RUN_DIR}\n${failures}")
endif()
