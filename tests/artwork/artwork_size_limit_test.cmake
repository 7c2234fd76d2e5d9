# cmake -DTOOL=ppmd_tool -DSCRIPT=compress_artwork.cmake -DWORK=dir -P artwork_size_limit_test.cmake
# The build step on drawings at and just over the size limit.
file(MAKE_DIRECTORY ${WORK})
string(REPEAT "<path d=\"M1 2h3\"/>\n" 23175 body)  # 19 bytes each: 440,325
string(SUBSTRING "${body}" 0 440320 at_limit)
file(WRITE ${WORK}/at_limit.svg "${at_limit}")
file(WRITE ${WORK}/over_limit.svg "${at_limit}x")

foreach(name at_limit over_limit)
  file(REMOVE ${WORK}/${name}.ppmd)
  execute_process(COMMAND ${CMAKE_COMMAND} -DTOOL=${TOOL} -DSVG=${WORK}/${name}.svg -DBLOB=${WORK}/${name}.ppmd
                          -DMAX_BYTES=440320 -P ${SCRIPT}
                  RESULT_VARIABLE status ERROR_VARIABLE errors)
  set(${name}_status ${status})
  set(${name}_errors "${errors}")
endforeach()

if(NOT at_limit_status EQUAL 0 OR NOT EXISTS ${WORK}/at_limit.ppmd)
  message(FATAL_ERROR "a drawing of exactly 440320 bytes was refused: ${at_limit_errors}")
endif()
execute_process(COMMAND ${TOOL} d ${WORK}/at_limit.ppmd ${WORK}/at_limit.decoded RESULT_VARIABLE status)
file(READ ${WORK}/at_limit.decoded decoded)
if(NOT status EQUAL 0 OR NOT decoded STREQUAL at_limit)
  message(FATAL_ERROR "the compressed drawing does not decode back to itself")
endif()
if(over_limit_status EQUAL 0 OR EXISTS ${WORK}/over_limit.ppmd OR NOT over_limit_errors MATCHES "is[ \t\r\n]+440321")
  message(FATAL_ERROR "a drawing of 440321 bytes was not refused: ${over_limit_errors}")
endif()
