# Packs the authored archive text into the marker-framed payload that the
# executable carries (win32: as a resource; host: for the tests and benchmarks).
# Until the authored text exists, the small test archive stands in.
if(NOT QUEN_FUZZ)
  set(quen_archive_source ${PROJECT_SOURCE_DIR}/i18n/archive/quenlore_texts.txt)
  set(quen_archive_options "")
  if(NOT EXISTS ${quen_archive_source})
    message(STATUS "i18n/archive/quenlore_texts.txt not there yet: embedding the small test archive")
    set(quen_archive_source ${PROJECT_SOURCE_DIR}/tests/i18n/fixtures/small_archive.txt)
    set(quen_archive_options --allow-missing-ids)
  endif()
  # Reconfigure when the authored text appears.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/i18n)
  if(EXISTS ${PROJECT_SOURCE_DIR}/i18n/archive)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/i18n/archive)
  endif()

  set(quen_generated ${CMAKE_BINARY_DIR}/generated)
  add_custom_command(
    OUTPUT ${quen_generated}/quenlore_texts.utf16 ${quen_generated}/quenlore_archive.bin
    COMMAND ${CMAKE_COMMAND} -E make_directory ${quen_generated}
    COMMAND $<TARGET_FILE:archive_pack> ${quen_archive_options} ${quen_archive_source}
            ${quen_generated}/quenlore_texts.utf16 ${quen_generated}/quenlore_archive.bin
    DEPENDS archive_pack ${quen_archive_source}
    COMMENT "Packing the text archive"
    VERBATIM)
  add_custom_target(quen_text_archive ALL DEPENDS ${quen_generated}/quenlore_archive.bin)
  quen_resource_depends(${quen_generated}/quenlore_archive.bin)
endif()
