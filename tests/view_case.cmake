# Runs tubnet and tubnet-view on one model and checks that the VTK file and
# the page agree with the listing node for node and tube for tube, and that
# the page is well-formed XML (when xmllint is there).
#
#   cmake -DPROGRAM_DIR=... -DPROGRAM_SUFFIX=... [-DEMULATOR=...] -DCHECKER=...
#     [-DXMLLINT=...] -DINPUT=.../INPUT.DAT -DRUN_DIR=... -P view_case.cmake

file(REMOVE_RECURSE ${RUN_DIR})
file(MAKE_DIRECTORY ${RUN_DIR})
file(COPY ${INPUT} DESTINATION ${RUN_DIR})

foreach(program tubnet tubnet-view)
  execute_process(COMMAND ${EMULATOR} ${PROGRAM_DIR}/${program}${PROGRAM_SUFFIX}
    WORKING_DIRECTORY ${RUN_DIR} RESULT_VARIABLE status ERROR_VARIABLE stderr)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} ended with ${status}: ${stderr}")
  endif()
endforeach()

execute_process(COMMAND ${EMULATOR} ${CHECKER} TUBNET_CONTROL.LST TUBNET_NETWORK.VTK
    TUBNET_VIEW.HTML
  WORKING_DIRECTORY ${RUN_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the files of tubnet-view differ from the listing; see ${RUN_DIR}")
endif()

if(XMLLINT)
  execute_process(COMMAND ${XMLLINT} --noout TUBNET_VIEW.HTML
    WORKING_DIRECTORY ${RUN_DIR} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "TUBNET_VIEW.HTML is not well-formed XML; see ${RUN_DIR}")
  endif()
endif()
