# Runs tubnet and tubnet-view --results on the example with a model's
# listing, then the checker that compares the values drawn with the
# listing's rows.
#
#   cmake -DPROGRAM_DIR=... -DPROGRAM_SUFFIX=... [-DEMULATOR=...] -DCHECKER=...
#     -DINPUT=.../INPUT.DAT -DLISTING=... -DPERIOD=SP -DTIME_STEP=TS -DSERIES=NODES
#     -DRUN_DIR=... -P results_case.cmake
# (a PERIOD and TIME_STEP of 0: the last step; SERIES the nodes of
# --series, or - for none).

file(REMOVE_RECURSE ${RUN_DIR})
file(MAKE_DIRECTORY ${RUN_DIR})
file(COPY ${INPUT} ${LISTING} DESTINATION ${RUN_DIR})
get_filename_component(listing_name ${LISTING} NAME)
set(step_arguments "")
if(NOT PERIOD EQUAL 0)
  set(step_arguments --step ${PERIOD} ${TIME_STEP})
endif()
foreach(program tubnet tubnet-view)
  set(arguments "")
  if(program STREQUAL tubnet-view)
    set(arguments --results ${listing_name} ${step_arguments})
    if(NOT SERIES STREQUAL "-")
      list(APPEND arguments --series ${SERIES})
    endif()
  endif()
  execute_process(COMMAND ${EMULATOR} ${PROGRAM_DIR}/${program}${PROGRAM_SUFFIX} ${arguments}
    WORKING_DIRECTORY ${RUN_DIR} RESULT_VARIABLE status ERROR_VARIABLE stderr)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} ended with ${status}: ${stderr}")
  endif()
endforeach()
execute_process(COMMAND ${EMULATOR} ${CHECKER} ${listing_name} ${PERIOD} ${TIME_STEP} TUBNET_CONTROL.LST
  TUBNET_NETWORK.VTK TUBNET_VIEW.HTML TUBNET_SERIES.CSV ${SERIES} WORKING_DIRECTORY ${RUN_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the results drawn differ from the listing's; see ${RUN_DIR}")
endif()
