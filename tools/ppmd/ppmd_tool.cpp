// ppmd_tool e|d IN OUT: compresses a file into an artwork stream (order 10,
// 10 MiB, restart when full, end marker) or decodes one without any length limit.
#include <cstdio>
#include <cstring>
#include <vector>

#include "graphics/ppmd/ppmd_decoder.h"
#include "tools/ppmd/ppmd_encoder.h"

namespace {

// Appends to bytes. A short read ends the loop both at the end of the file and on an error, so
// ferror tells them apart.
bool ReadFile(const char* path, std::vector<uint8_t>* bytes) {
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  uint8_t chunk[1 << 16];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes->insert(bytes->end(), chunk, chunk + n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

bool WriteFile(const char* path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Closing can still fail while buffered data is written out, so its result counts. It comes
  // first in the condition so that the file is closed even after a short write.
  return std::fclose(f) == 0 && ok;
}

// The stream carries no length, so the text grows by one chunk at a time until the decoder is
// finished. A damaged stream leaves the text decoded so far in text, but main does not write it.
bool Decode(const std::vector<uint8_t>& stream, std::vector<uint8_t>* text) {
  quen::ppmd::PpmdDecoder decoder;
  if (!decoder.Start(stream.data(), stream.size(), quen::ppmd::PpmdParameters{})) return false;
  uint8_t chunk[1 << 16];
  while (!decoder.finished()) {
    size_t n = decoder.Decode(chunk, sizeof chunk);
    text->insert(text->end(), chunk, chunk + n);
  }
  if (!decoder.ended_cleanly()) std::fprintf(stderr, "ppmd_tool: stream is cut off or damaged\n");
  return decoder.ended_cleanly();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || (std::strcmp(argv[1], "e") != 0 && std::strcmp(argv[1], "d") != 0)) {
    std::fprintf(stderr, "usage: ppmd_tool e|d IN OUT\n");
    return 2;
  }
  std::vector<uint8_t> in, out;
  if (!ReadFile(argv[2], &in)) {
    std::fprintf(stderr, "ppmd_tool: cannot read %s\n", argv[2]);
    return 1;
  }
  // Both directions use the default parameters; a stream decodes only with the settings it was
  // made with.
  bool ok = argv[1][0] == 'e' ? quen::ppmd::PpmdEncode(in.data(), in.size(), quen::ppmd::PpmdParameters{}, &out)
                              : Decode(in, &out);
  if (!ok) {
    std::fprintf(stderr, "ppmd_tool: %s failed\n", argv[1][0] == 'e' ? "compression" : "decompression");
    return 1;
  }
  if (!WriteFile(argv[3], out)) {
    std::fprintf(stderr, "ppmd_tool: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
