# Runs one table generator and compares what it writes with the committed
# table, byte for byte. Used as
#   cmake -DTOOL=<generator> -DCOMMITTED=<table source> -DOUTPUT=<scratch file>
#         [-DTO_STDOUT=ON] -P check_generated.cmake
# TO_STDOUT: the generator writes the table on standard output; otherwise it
# takes the output file as its argument.
foreach(var TOOL COMMITTED OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_generated: ${var} is not set")
  endif()
endforeach()

get_filename_component(out_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${out_dir})
file(REMOVE ${OUTPUT})
if(TO_STDOUT)
  execute_process(COMMAND ${TOOL} OUTPUT_FILE ${OUTPUT} ERROR_VARIABLE log RESULT_VARIABLE rc)
else()
  execute_process(COMMAND ${TOOL} ${OUTPUT} OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE rc)
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TOOL} failed (${rc}):\n${log}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  file(READ ${OUTPUT} new_text)
  file(READ ${COMMITTED} old_text)
  string(LENGTH "${new_text}" new_len)
  string(LENGTH "${old_text}" old_len)
  # First differing line, for the report: the longest common prefix (found
  # by bisection), then the line breaks in it.
  set(lo 0)
  if(new_len LESS old_len)
    set(hi ${new_len})
  else()
    set(hi ${old_len})
  endif()
  while(lo LESS hi)
    math(EXPR mid "(${lo} + ${hi} + 1) / 2")
    string(SUBSTRING "${new_text}" 0 ${mid} a)
    string(SUBSTRING "${old_text}" 0 ${mid} b)
    if(a STREQUAL b)
      set(lo ${mid})
    else()
      math(EXPR hi "${mid} - 1")
    endif()
  endwhile()
  string(SUBSTRING "${new_text}" 0 ${lo} common)
  string(REGEX MATCHALL "\n" breaks "${common}")
  list(LENGTH breaks line)
  math(EXPR shown "${line} + 1")
  message(FATAL_ERROR "${OUTPUT} (${new_len} bytes) differs from the committed ${COMMITTED} "
                      "(${old_len} bytes), first at line ${shown}. Either the generator or the "
                      "table was changed by hand: rerun the generator into the table, or mend it.")
endif()
