# The shipped example from its MODFLOW files: tubnet-input on the model's name
# file and a node list of the example's nodes writes an INPUT.DAT whose
# listing equals the example's, byte for byte, and tubnet-cfp finds the
# network within the model's cells.
#
#   cmake -DPROGRAM_DIR=... -DPROGRAM_SUFFIX=... [-DEMULATOR=...] -DMODEL_DIR=...
#     -DEXPECTED_LISTING=... -DRUN_DIR=... -P input_round_trip.cmake

file(REMOVE_RECURSE ${RUN_DIR})
file(MAKE_DIRECTORY ${RUN_DIR})
file(GLOB model_files ${MODEL_DIR}/*)
file(COPY ${model_files} DESTINATION ${RUN_DIR})

foreach(step "tubnet-input;karst.nam;nodes.csv" "tubnet" "tubnet-cfp;--model;karst.nam")
  list(POP_FRONT step program)
  execute_process(COMMAND ${EMULATOR} ${PROGRAM_DIR}/${program}${PROGRAM_SUFFIX} ${step}
    WORKING_DIRECTORY ${RUN_DIR} RESULT_VARIABLE status ERROR_VARIABLE stderr)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} ended with ${status}: ${stderr}")
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED_LISTING}
  ${RUN_DIR}/TUBNET_CONTROL.LST RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "the listing differs from the example's; see ${RUN_DIR}")
endif()
