// archive_pack [--allow-missing-ids] SOURCE TEXT_OUT FRAMED_OUT
// Converts the authored archive (UTF-8) to the UTF-16 text the program reads,
// checks it, and writes the text and its LZARI payload between the two markers.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "i18n/utf16_bytes.h"
#include "tools/text_archive/archive_check.h"
#include "tools/text_archive/archive_source.h"
#include "tools/tool_files/file_bytes.h"

namespace {

// Returns the exit status, so that main can print and leave in one statement.
int Fail(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  ArchiveCheckOptions options;
  // Index of the first path. The option moves it by one, so the same count test serves both forms:
  // 4 - 1 and 5 - 2 are both 3.
  int first = 1;
  if (argc > 1 && std::strcmp(argv[1], "--allow-missing-ids") == 0) {
    options.requireAllIds = false;
    ++first;
  }
  if (argc - first != 3) return Fail("usage: archive_pack [--allow-missing-ids] SOURCE TEXT_OUT FRAMED_OUT");
  const char* source = argv[first];
  std::vector<uint8_t> utf8;
  if (!ReadFileBytes(source, utf8)) return Fail(std::string("archive_pack: cannot read ") + source);
  std::u16string text;
  std::string error;
  if (!ArchiveSourceToUtf16(std::string(utf8.begin(), utf8.end()), &text, &error))
    return Fail(std::string(source) + ": " + error);
  const std::vector<ArchiveProblem> problems = CheckArchiveText(text, options);
  // Prints every problem before failing, so one run shows them all, and no output file has been
  // opened yet.
  for (const ArchiveProblem& problem : problems)
    std::fprintf(stderr, "%s:%zu: %s\n", source, problem.line, problem.message.c_str());
  if (!problems.empty()) return Fail(std::string(source) + ": the text archive is incomplete (see above)");

  // Built before anything is written, so a text that is too large leaves both output files
  // untouched.
  const std::vector<uint8_t> framed = FramedArchive(text);
  if (framed.empty()) return Fail("archive_pack: the text is too large");
  // The text is written first; if the framed file then fails, the new text file stays behind, and
  // the exit status tells the build.
  if (!WriteFileBytes(argv[first + 1], Utf16LeBytes(text)) || !WriteFileBytes(argv[first + 2], framed))
    return Fail("archive_pack: cannot write the output files");
  return 0;
}
