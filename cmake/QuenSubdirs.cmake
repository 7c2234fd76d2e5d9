# Adds every direct subfolder that has a CMakeLists.txt, in name order, so that
# independent pieces of one subsystem can each keep their own list of files.
# Their build folders get a ".dir" suffix: a host tool named like its folder
# (tools/svg_review -> build/host/tools/svg_review) would otherwise collide with it.
function(quen_add_child_folders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child} ${CMAKE_CURRENT_BINARY_DIR}/${child}.dir)
    endif()
  endforeach()
endfunction()
