# The conduits of the example drawn as lines: tubnet-input on the model's
# name file, the node list of the shaft and each of the three forms of the
# same lines (GeoJSON, a list of vertices, a WKT column) prints what
# worked-example/output holds and writes worked-example/INPUT.DAT byte for
# byte, the trace file's name aside, which the node planes' labels give.
# tubnet then builds the network, tubnet-view draws the lines over it and
# tubnet-cfp finds the network within the model's cells.
#
#   cmake -DPROGRAM_DIR=... -DPROGRAM_SUFFIX=... [-DEMULATOR=...] -DMODEL_DIR=...
#     -DEXPECTED_DIR=... -DRUN_DIR=... -P traces_example.cmake

file(REMOVE_RECURSE ${RUN_DIR})
file(MAKE_DIRECTORY ${RUN_DIR})
file(GLOB model_files ${MODEL_DIR}/*)
file(COPY ${model_files} DESTINATION ${RUN_DIR})

function(run program)
  execute_process(COMMAND ${EMULATOR} ${PROGRAM_DIR}/${program}${PROGRAM_SUFFIX} ${ARGN}
    WORKING_DIRECTORY ${RUN_DIR} RESULT_VARIABLE status OUTPUT_VARIABLE stdout
    ERROR_VARIABLE stderr)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} ${ARGN} ended with ${status}: ${stderr}")
  endif()
  if(EMULATOR)
    string(REPLACE "\r\n" "\n" stdout "${stdout}")
  endif()
  set(stdout "${stdout}" PARENT_SCOPE)
endfunction()

file(READ ${EXPECTED_DIR}/INPUT.DAT expected_input)
file(READ ${EXPECTED_DIR}/output expected_output)
foreach(traces passages.geojson passages.csv passages-wkt.csv)
  run(tubnet-input karst.nam shaft.csv --traces ${traces} --output ${traces}.DAT)
  file(READ ${RUN_DIR}/${traces}.DAT written)
  string(REPLACE "${traces}" "passages.geojson" written "${written}")
  string(REPLACE "${traces}.DAT" "INPUT.DAT" stdout "${stdout}")
  string(REPLACE "${traces}" "passages.geojson" stdout "${stdout}")
  # Where each form gives a line: a feature, or a line of the file.
  string(REGEX REPLACE ": line [0-9]+ \\(" ": feature N (" stdout "${stdout}")
  string(REGEX REPLACE ": feature [0-9]+ \\(" ": feature N (" stdout "${stdout}")
  string(REGEX REPLACE ": feature [0-9]+ \\(" ": feature N (" expected "${expected_output}")
  if(NOT written STREQUAL expected_input)
    message(FATAL_ERROR "${traces}: the INPUT.DAT written differs from ${EXPECTED_DIR}/INPUT.DAT")
  endif()
  if(NOT stdout STREQUAL expected)
    message(FATAL_ERROR "${traces}: printed\n${stdout}expected\n${expected}")
  endif()
endforeach()

file(COPY_FILE ${RUN_DIR}/passages.geojson.DAT ${RUN_DIR}/INPUT.DAT)
run(tubnet)
run(tubnet-view --model karst.nam --traces passages.geojson)
file(READ ${RUN_DIR}/TUBNET_VIEW.HTML page)
foreach(name "Main passage" "Side passage" "Deep conduit")
  string(FIND "${page}" ">${name}</text>" at)
  if(at LESS 0)
    message(FATAL_ERROR "the page does not name the line ${name}")
  endif()
endforeach()
run(tubnet-cfp --model karst.nam)
