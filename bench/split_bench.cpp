// In-process figures of the split job: bytes per second for a source on the temporary folder's
// file system, at a few piece sizes, and the cost of reading a size text.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "split/size_text.h"
#include "split/split_job.h"

namespace {

// Every callback is empty, so the figures hold the job's own work and no cost of display or event
// loop.
class SilentHost : public split::SplitHost {
 public:
  void Refused(split::Refusal) override {}
  void RunStarting() override {}
  void AppendStatus(const std::string&) override {}
  void Yield() override {}
  void Completed() override {}
};

constexpr std::size_t kSourceBytes = 256u << 20;

void BM_SplitJob(benchmark::State& state) {
  // The process id keeps two benches running at once out of each other's folder.
  const auto folder =
      std::filesystem::temp_directory_path() / ("filesplit-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "program");
  const std::string source = (folder / "source").string();
  {
    // The inner scope closes the stream, so that all 256 blocks of 1 MiB have left its buffer
    // before the job opens the source.
    std::ofstream out(source, std::ios::binary);
    const std::string block(1 << 20, 'x');
    for (std::size_t i = 0; i < kSourceBytes / block.size(); ++i) out << block;
  }
  // The argument counts KiB: 64 gives pieces of 65536 bytes, 4096 of them from the 256 MiB source,
  // while 102400 gives two of 100 MiB and a last one of 56 MiB.
  split::SplitRequest request{source, "source", static_cast<std::uint64_t>(state.range(0)) * 1024,
                              (folder / "program").string()};
  SilentHost host;
  split::SplitJob job(host);
  for (auto _ : state) {
    if (job.Run(request) != split::SplitOutcome::Completed) state.SkipWithError("split failed");
    // Deleting the pieces is not part of a split, so the clock stands still for it.
    state.PauseTiming();
    std::filesystem::remove_all(folder / "program" / "SplitFile1");
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSourceBytes));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SplitJob)->Arg(64)->Arg(1024)->Arg(10240)->Arg(102400)->Unit(benchmark::kMillisecond);

void BM_ReadSizeText(benchmark::State& state) {
  // DoNotOptimize keeps the compiler from dropping a call whose result is otherwise unused.
  for (auto _ : state) benchmark::DoNotOptimize(split::ReadSizeText(" 1.5e3 "));
}
BENCHMARK(BM_ReadSizeText);

}  // namespace

BENCHMARK_MAIN();
