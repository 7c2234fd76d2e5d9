# cmake -DENTRIES=name=blob,name=,... -DOUT=artwork_blobs.cpp -P embed_artwork.cmake
# Writes the blobs as constant arrays and the table of all sixteen, in the
# order of the entries; a name without a blob gets an empty slot.
string(REPLACE "," ";" entries "${ENTRIES}")
set(arrays "")
set(slots "")
foreach(entry ${entries})
  string(REGEX MATCH "^([a-z_]+)=(.*)$" _ "${entry}")
  set(name "${CMAKE_MATCH_1}")
  set(blob "${CMAKE_MATCH_2}")
  if("${blob}" STREQUAL "")
    string(APPEND slots "    {nullptr, 0},  // ${name}: not drawn yet\n")
    continue()
  endif()
  file(READ ${blob} hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR byte_count "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes
                       "${bytes}")
  string(APPEND arrays "const uint8_t k_${name}[${byte_count}] = {\n${bytes}};\n")
  string(APPEND slots "    {k_${name}, ${byte_count}},\n")
endforeach()
file(WRITE ${OUT}.tmp "// Generated from artwork/*.svg at build time.\n#include \"artwork/artwork_blobs.h\"\n\n"
     "namespace quen {\nnamespace {\n\n${arrays}\n}  // namespace\n\n"
     "const ArtworkBlob kArtworkBlobs[kArtworkBlobCount] = {\n${slots}};\n\n}  // namespace quen\n")
file(RENAME ${OUT}.tmp ${OUT})
