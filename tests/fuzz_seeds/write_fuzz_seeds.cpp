// write_fuzz_seeds FOLDER: writes fuzz seeds of the stored forms, made by the
// program's own code: the leaderboards and the statistics as they land in the
// INI file and come back from it, kept games of real deals after some play,
// and window placements. Each seed goes to FOLDER/<fuzzer>/<name> in the byte
// layout its fuzzer reads.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/klondike_game.h"
#include "game/options.h"
#include "game/saved_game/saved_game.h"
#include "game/saved_game/saved_game_text.h"
#include "game/statistics/mode_statistics.h"
#include "game/statistics/statistics_text.h"
#include "i18n/utf16_bytes.h"
#include "leaderboard/leaderboard_tables.h"
#include "leaderboard/sample_tables.h"
#include "settings/profile_functions.h"
#include "settings/settings_store.h"
#include "shell/placement/window_placement.h"
#include "tests/support/headless_klondike.h"
#include "tests/support/memory_profile.h"

namespace {

std::filesystem::path folder;

void Write(const std::string& fuzzer, const std::string& name, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(folder / fuzzer);
  std::ofstream file(folder / fuzzer / name, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// One byte a unit: the layout of the fuzzers whose texts are plain ASCII.
std::vector<uint8_t> Narrow(const std::u16string& text, std::vector<uint8_t> bytes = {}) {
  for (char16_t c : text) bytes.push_back(static_cast<uint8_t>(c));
  return bytes;
}

void WriteLeaderboards() {
  SeedSampleTables(1766000000);
  SaveLeaderboards();
  const std::u16string section = u"Mode1-Points";
  Write("settings_file_fuzzer", "leaderboard_section", Utf16LeBytes(Profile().readSection(IniPath, section, 65536)));
  Write("section_decoder_fuzzer", "leaderboard_section", Utf16LeBytes(ReadSectionText(section)));
  Write("stored_table_fuzzer", "sample_points", Utf16LeBytes(ReadEncodedSection(section)));
  Write("stored_table_fuzzer", "sample_times", Utf16LeBytes(ReadEncodedSection(u"Mode0-Time")));
}

void WriteStatistics() {
  StatisticsTable table;
  for (int i = 0; i < 9; ++i) CountWin(table.modes[0][0], i % 3 != 0, 140 + 37 * i);
  for (int i = 0; i < 4; ++i) CountLoss(table.modes[0][0]);
  CountWin(table.modes[1][1], true, 301);
  CountLoss(table.modes[2][0]);
  WriteSectionText(u"Statistics", FormatStatisticsSection(table));
  Write("statistics_text_fuzzer", "counted_games", Utf16LeBytes(ReadSectionText(u"Statistics")));
  Write("settings_file_fuzzer", "statistics_section",
        Utf16LeBytes(Profile().readSection(IniPath, u"Statistics", 65536)));
}

// A deal, the stock turned round and some cards sent up: a kept game with an undo record.
void WriteKeptGame(const char* name, uint32_t seed, int32_t options, int turns) {
  StartHeadlessKlondike(seed, options);
  for (int i = 0; i < turns; ++i) {
    ClickStock();
    DoubleClickPile(*game.waste, 1);
    for (CardRegion* pile : game.tableau) DoubleClickPile(*pile, 1);
  }
  const std::u16string text = FormatSavedGame(CaptureGame());
  EndHeadlessKlondike();
  // The first byte is the options the fuzzer checks the game against.
  Write("saved_game_fuzzer", name, Narrow(text, {static_cast<uint8_t>(options & kGameRuleOptions)}));
  Write("settings_file_fuzzer", name, Utf16LeBytes(text));
}

void WritePlacements() {
  Write("placement_text_fuzzer", "normal", Narrow(FormatWindowPlacement({120, 80, 1020, 720}, kShowNormal)));
  Write("placement_text_fuzzer", "maximized_off_screen",
        Narrow(FormatWindowPlacement({-1900, -40, -1200, 460}, kShowMaximized)));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_fuzz_seeds FOLDER\n");
    return 2;
  }
  folder = argv[1];
  InstallMemoryProfile();
  IniPath = u"C:\\Quenlore\\Quenlore.ini";
  WriteLeaderboards();
  WriteStatistics();
  WriteKeptGame("draw_one_standard", 12345, kOptionStandard | kOptionTimedGame, 30);
  WriteKeptGame("draw_three_vegas", 777, kOptionDrawThree | kOptionVegas, 12);
  WritePlacements();
  return 0;
}
