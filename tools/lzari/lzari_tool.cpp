// lzari_tool e|d IN OUT: compresses or decompresses a file (payload = 4-byte
// little-endian size, then the LZARI bit stream).
#include <cstdio>
#include <cstring>
#include <vector>

#include "i18n/lzari_decoder.h"
#include "tools/lzari/lzari_encoder.h"
#include "tools/tool_files/file_bytes.h"

int main(int argc, char** argv) {
  // Both flags stay false on a wrong argument count, so argv is not read beyond its end.
  const bool encode = argc == 4 && std::strcmp(argv[1], "e") == 0;
  const bool decode = argc == 4 && std::strcmp(argv[1], "d") == 0;
  if (!encode && !decode) {
    std::fprintf(stderr, "usage: lzari_tool e|d IN OUT\n");
    return 2;
  }
  std::vector<uint8_t> in;
  if (!ReadFileBytes(argv[2], in)) {
    std::fprintf(stderr, "lzari_tool: cannot read %s\n", argv[2]);
    return 1;
  }
  std::vector<uint8_t> out;
  // Compress fails only for input too big for the size field, hence the fixed message. On failure
  // the output file is left untouched, as it is opened only after the conversion succeeds.
  if (encode ? !lzari::Compress(in, out) : !lzari::Decompress(in, out)) {
    std::fprintf(stderr, "lzari_tool: %s: %s\n", argv[2], encode ? "too large" : "not a valid LZARI payload");
    return 1;
  }
  if (!WriteFileBytes(argv[3], out)) {
    std::fprintf(stderr, "lzari_tool: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
