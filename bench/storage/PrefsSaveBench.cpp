/*
 * Times PlayerPrefs::Save alone: each iteration changes 100 keys with the clock paused, then saves
 * with it running, on a store opened in a fresh temporary folder that is closed and deleted at the
 * end.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

// One Save of 100 changed keys (ints, floats and strings), the way the profile writes after a match.
void BM_PrefsSave100ChangedKeys(benchmark::State& state) {
  char pattern[] = "/tmp/brightmarch-prefs-bench-XXXXXX";
  // mkdtemp replaces the trailing XXXXXX in place, so pattern must be a writable array and names
  // the real folder only after this call.
  if (!mkdtemp(pattern)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string dir = pattern;
  Engine::PlayerPrefs::Open(dir);
  std::vector<std::string> keys;
  for (int k = 0; k < 100; ++k) keys.push_back("Profile00_key" + std::to_string(k));

  int generation = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The generation goes into each value, so every key differs from the previous iteration: in
    // the third, key 3 gets 3, key 4 gets 1.5 and key 5 gets "value 3".
    ++generation;
    for (int k = 0; k < 100; ++k) {
      switch (k % 3) {
        case 0: Engine::PlayerPrefs::SetInt(keys[k], generation); break;
        case 1: Engine::PlayerPrefs::SetFloat(keys[k], generation * 0.5f); break;
        default: Engine::PlayerPrefs::SetString(keys[k], "value " + std::to_string(generation)); break;
      }
    }
    state.ResumeTiming();
    Engine::PlayerPrefs::Save();
  }
  Engine::PlayerPrefs::Close();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsSave100ChangedKeys)->Unit(benchmark::kMillisecond);

}  // namespace
