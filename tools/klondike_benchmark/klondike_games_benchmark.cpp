// Whole random games through the rules engine, headless: deal, random legal
// moves until won or stuck. Reports games per second and the share won.
#include <benchmark/benchmark.h>

#include <random>

#include "game/options.h"
#include "tests/support/headless_klondike.h"
#include "tests/support/random_klondike_player.h"

namespace {

void RandomGames(benchmark::State& state) {
  const int32_t options = static_cast<int32_t>(state.range(0));
  std::mt19937 random(7);
  uint32_t seed = 1;
  int64_t won = 0, actions = 0;
  for (auto _ : state) {
    StartHeadlessKlondike(seed++, options);
    const PlayOutcome outcome = PlayRandomGame(random, PlayStyle{});
    won += outcome.won ? 1 : 0;
    actions += outcome.actions;
  }
  EndHeadlessKlondike();
  state.SetItemsProcessed(state.iterations());
  state.counters["won%"] = 100.0 * static_cast<double>(won) / static_cast<double>(state.iterations());
  state.counters["actions/game"] = static_cast<double>(actions) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(RandomGames)
    ->ArgName("options")
    ->Arg(kOptionStandard | kOptionTimedGame)
    ->Arg(kOptionStandard | kOptionDrawThree)
    ->Arg(kOptionVegas | kOptionDrawThree);

BENCHMARK_MAIN();
