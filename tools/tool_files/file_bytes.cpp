/*
 * Reads a file in 64 KiB chunks or writes one with a single call, in binary mode so that no byte
 * is translated.
 */
#include "tools/tool_files/file_bytes.h"

#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

bool ReadFileBytes(const char* path, std::vector<uint8_t>& bytes) {
  bytes.clear();
  File file(std::fopen(path, "rb"));
  if (!file) return false;
  uint8_t chunk[1 << 16];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
  // fread gives 0 at the end and on an error alike; on false, bytes may hold part of the file.
  return std::ferror(file.get()) == 0;
}

bool WriteFileBytes(const char* path, std::span<const uint8_t> bytes) {
  File file(std::fopen(path, "wb"));
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  // Buffered data may fail to reach the disk only at closing, so that result counts too. fclose
  // stands first to run even after a short write, and release prevents a second close.
  return std::fclose(file.release()) == 0 && written;
}
