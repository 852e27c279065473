# Runs tubnet and a companion program on one model, then a checker that reads
# back what the companion wrote and compares it with tubnet's listing, and
# xmllint on a file that must be well-formed XML (when xmllint is there).
#
#   cmake -DPROGRAM_DIR=... -DPROGRAM_SUFFIX=... [-DEMULATOR=...] -DCOMPANION=tubnet-view
#     -DCHECKER=... -DCHECKED_FILES=A;B [-DXMLLINT=... -DXML_FILE=...]
#     -DINPUT=.../INPUT.DAT -DRUN_DIR=... -P companion_case.cmake

file(REMOVE_RECURSE ${RUN_DIR})
file(MAKE_DIRECTORY ${RUN_DIR})
file(COPY ${INPUT} DESTINATION ${RUN_DIR})

foreach(program tubnet ${COMPANION})
  execute_process(COMMAND ${EMULATOR} ${PROGRAM_DIR}/${program}${PROGRAM_SUFFIX}
    WORKING_DIRECTORY ${RUN_DIR} RESULT_VARIABLE status ERROR_VARIABLE stderr)
  # A network with a node without a tube stops the model's solver:
  # tubnet-cfp refuses it and writes nothing, and there is nothing to check.
  if(program STREQUAL tubnet-cfp AND status EQUAL 1 AND
     stderr MATCHES "has no tube; the model's conduit solver stops at such a node")
    if(EXISTS ${RUN_DIR}/TUBNET.CFP)
      message(FATAL_ERROR "tubnet-cfp refused the network but wrote TUBNET.CFP")
    endif()
    return()
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} ended with ${status}: ${stderr}")
  endif()
endforeach()

execute_process(COMMAND ${EMULATOR} ${CHECKER} TUBNET_CONTROL.LST ${CHECKED_FILES}
  WORKING_DIRECTORY ${RUN_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the files of ${COMPANION} differ from the listing; see ${RUN_DIR}")
endif()

if(XMLLINT AND XML_FILE)
  execute_process(COMMAND ${XMLLINT} --noout ${XML_FILE}
    WORKING_DIRECTORY ${RUN_DIR} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${XML_FILE} is not well-formed XML; see ${RUN_DIR}")
  endif()
endif()
