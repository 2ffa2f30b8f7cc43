// Reading the preferences from a large Cfg.dat (a favourites list or game
// numbers grown over years): start-up asks for a few hundred values, and the
// file is parsed once for all of them, so the cost grows with the file's
// length, not with length times reads.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"

namespace {

// A preferences file of about `megabytes` MB, most of it a long favourites list.
std::string makeCfgFolder(int megabytes) {
  std::string folder = (std::filesystem::temp_directory_path() / "corvanta-bench-cfg-XXXXXX").string();
  if (!::mkdtemp(folder.data())) std::abort();
  std::ofstream out(folder + "/Cfg.dat", std::ios::binary);
  out << "[Preference]\r\nGame=18\r\nGame_Name=Spider\r\nUserDefault=Player 1\r\nCard_Size=B\r\n";
  out << "[Users]\r\nUser001=Player 1\r\nUser002=Player 2\r\n[Favorites]\r\n";
  const long long bytes = static_cast<long long>(megabytes) << 20;
  for (long long i = 0, written = 0; written < bytes; ++i) {
    const std::string line = "Fav" + std::to_string(i) + "=018 Spider, a game kept among the favourites\r\n";
    out << line;
    written += static_cast<long long>(line.size());
  }
  out << "[Settings]\r\nRandom_Game_Type=2\r\n";
  return folder + "/";
}

// Start-up's share of the reads: three hundred values from every part.
void BM_ThreeHundredPreferenceReads(benchmark::State& state) {
  const std::string folder = makeCfgFolder(static_cast<int>(state.range(0)));
  DataFolder = folder;
  fnInitCfgRegister();
  const char* keys[][2] = {{"Preference", "Game"},    {"Preference", "Card_Size"}, {"Settings", "Random_Game_Type"},
                           {"Preference", "Missing"}, {"Users", "User002"},        {"Parameters", "Run_Exe"}};
  for (auto _ : state)
    for (int i = 0; i < 300; ++i) benchmark::DoNotOptimize(fnCfgReadString(keys[i % 6][0], keys[i % 6][1], "x"));
  state.SetLabel(std::to_string(state.range(0)) + " MB");
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ThreeHundredPreferenceReads)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
