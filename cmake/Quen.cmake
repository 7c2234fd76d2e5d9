# Helpers every subsystem folder uses to declare its libraries, tools and tests.
# Three kinds of tree include this file:
#   host   (native g++, sanitizers): portable libraries, tests, host tools, benchmarks
#   win32  (mingw): portable and Windows-bound libraries, Quenlore.exe, tests under Wine
#   fuzz   (clang, QUEN_FUZZ): portable libraries and the libFuzzer targets

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  set(QUEN_WIN32 ON)
else()
  set(QUEN_WIN32 OFF)
endif()

# quen_library(NAME SOURCES ... [LIBS ...]): portable code, built in every tree.
function(quen_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_LIBS} quen_build_flags)
endfunction()

# quen_win32_library(NAME SOURCES ... [LIBS ...]): code that includes <windows.h>.
function(quen_win32_library name)
  if(NOT QUEN_WIN32)
    return()
  endif()
  quen_library(${name} ${ARGN})
endfunction()

# quen_host_tool(NAME SOURCES ... [LIBS ...]): a program the build runs on Linux.
# The win32 tree imports it from the host tree (QUEN_HOST_TOOLS_DIR), so custom
# commands can say $<TARGET_FILE:NAME> in either tree.
function(quen_host_tool name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  if(QUEN_WIN32)
    if(NOT QUEN_HOST_TOOLS_DIR)
      message(FATAL_ERROR "QUEN_HOST_TOOLS_DIR must name the host tree's tools folder")
    endif()
    add_executable(${name} IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${QUEN_HOST_TOOLS_DIR}/${name})
  else()
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE ${A_LIBS} quen_build_flags)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  endif()
endfunction()

# quen_tests(SOURCES ... [LIBS ...]): portable tests, run natively and under Wine.
function(quen_tests)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  foreach(s ${A_SOURCES})
    get_filename_component(abs ${s} ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY QUEN_TEST_SOURCES ${abs})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QUEN_TEST_LIBS ${A_LIBS})
endfunction()

# quen_win32_tests(SOURCES ... [LIBS ...]): tests of Windows-bound code (win32 tree only).
function(quen_win32_tests)
  if(QUEN_WIN32)
    quen_tests(${ARGN})
  endif()
endfunction()

# quen_benchmark(NAME SOURCES ... [LIBS ...]): Google Benchmark program, host tree only.
function(quen_benchmark name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  if(QUEN_WIN32 OR QUEN_FUZZ OR NOT QUEN_BENCHMARKS)
    return()
  endif()
  find_package(benchmark REQUIRED)
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} benchmark::benchmark quen_build_flags)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  set_property(GLOBAL APPEND PROPERTY QUEN_BENCHMARKS ${name})
endfunction()

# quen_fuzzer(NAME SOURCES ... [LIBS ...]): libFuzzer target, fuzz tree only.
# Corpus seeds may be put in fuzz/NAME/ of the source folder.
function(quen_fuzzer name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT QUEN_FUZZ)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} quen_build_flags)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
  set_property(GLOBAL APPEND PROPERTY QUEN_FUZZERS ${name})
endfunction()

# quen_resource_depends(FILES...): generated files the resource script pulls in.
function(quen_resource_depends)
  set_property(GLOBAL APPEND PROPERTY QUEN_RESOURCE_DEPENDS ${ARGN})
endfunction()

# quen_generated_resource(FILE TOOL [ARGS...]): runs host tool TOOL with the path of
# ${CMAKE_BINARY_DIR}/generated/FILE (and ARGS) to make a resource the script embeds.
function(quen_generated_resource file tool)
  if(NOT QUEN_WIN32)
    return()
  endif()
  set(output ${CMAKE_BINARY_DIR}/generated/${file})
  add_custom_command(OUTPUT ${output}
    COMMAND ${QUEN_HOST_TOOLS_DIR}/${tool} ${output} ${ARGN}
    DEPENDS ${QUEN_HOST_TOOLS_DIR}/${tool}
    COMMENT "Generating ${file}")
  string(MAKE_C_IDENTIFIER ${file} id)
  add_custom_target(quen_generated_${id} DEPENDS ${output})  # gives the rule a home in this folder
  quen_resource_depends(${output})
endfunction()
