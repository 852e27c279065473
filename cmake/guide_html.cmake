# Turns the user guide into one HTML page that opens offline in any browser:
# the Markdown converted by cmark, each picture it shows embedded.
#   cmake -DCMARK=... -DSOURCE=docs/user-guide.md -DTARGET=... -P guide_html.cmake
execute_process(COMMAND ${CMARK} --unsafe ${SOURCE} OUTPUT_VARIABLE body
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmark could not convert ${SOURCE}")
endif()
get_filename_component(folder ${SOURCE} DIRECTORY)
string(REGEX MATCHALL "src=\"[^\"]+\\.png\"" pictures "${body}")
list(REMOVE_DUPLICATES pictures)
foreach(picture IN LISTS pictures)
  string(REGEX REPLACE "src=\"([^\"]+)\"" "\\1" name "${picture}")
  execute_process(COMMAND base64 -w0 ${folder}/${name} OUTPUT_VARIABLE data
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the guide shows ${name}, which cannot be read")
  endif()
  string(REPLACE "${picture}" "src=\"data:image/png;base64,${data}\"" body "${body}")
endforeach()
file(WRITE ${TARGET} "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>\n"
  "<title>tubnet user guide</title>\n<style>\n"
  "body { font-family: sans-serif; max-width: 50em; margin: 1em auto; padding: 0 1em; "
  "line-height: 1.4; }\n"
  "pre, code { font-family: monospace; background: #f4f4f4; }\n"
  "pre { padding: 0.5em; overflow-x: auto; }\n"
  "table { border-collapse: collapse; } td, th { border: 1px solid #aaaaaa; padding: 0.2em 0.5em; }\n"
  "img { max-width: 100%; border: 1px solid #cccccc; }\n"
  "</style>\n</head>\n<body>\n${body}</body>\n</html>\n")
