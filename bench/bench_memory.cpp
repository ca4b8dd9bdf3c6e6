// The checked memory manager against the C library's allocator on the same mixed workload
// of allocations, resizes and releases. Prints, after the table, the time ratio of
// L_Calloc/L_Realloc/L_Free to calloc/realloc/free with checking on and off.
//
// The goal for blocks of up to 4096 bytes is at most 2x the C library's time with checking
// off.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "lpx/memory.h"

namespace {

enum class Op : uint8_t { Allocate, Resize, Release };

struct Step {
  Op op;
  uint16_t slot;
  int32_t size;
};

// A fixed sequence over `slots` live slots: an empty slot is allocated, a full one is
// resized (one time in three) or released. Sizes are mostly small, as toolkit records are.
std::vector<Step> makeWorkload(int slots, int steps, int32_t largest, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<bool> full(static_cast<size_t>(slots), false);
  std::vector<Step> out;
  out.reserve(static_cast<size_t>(steps));
  auto size = [&] {
    unsigned r = rng() % 100;
    if (r < 70) return static_cast<int32_t>(8 + rng() % 120);
    if (r < 95) return static_cast<int32_t>(128 + rng() % 896);
    return static_cast<int32_t>(1024 + rng() % static_cast<unsigned>(largest - 1023));
  };
  for (int i = 0; i < steps; ++i) {
    auto slot = static_cast<uint16_t>(rng() % static_cast<unsigned>(slots));
    Op op = !full[slot] ? Op::Allocate : (rng() % 3 == 0 ? Op::Resize : Op::Release);
    full[slot] = op != Op::Release;
    out.push_back({op, slot, size()});
  }
  return out;
}

struct Lpx {
  static void* allocate(int32_t n) { return L_Calloc(n); }
  static void* resize(void* p, int32_t n) { return L_Realloc(p, n); }
  static void release(void* p) { L_Free(p); }
};

struct Libc {
  static void* allocate(int32_t n) { return std::calloc(1, static_cast<size_t>(n)); }
  static void* resize(void* p, int32_t n) { return std::realloc(p, static_cast<size_t>(n)); }
  static void release(void* p) { std::free(p); }
};

constexpr int kSlots = 512;
constexpr int kSteps = 20000;

template <class Allocator>
void runWorkload(benchmark::State& state, int32_t largest, int16_t checking) {
  const std::vector<Step> steps = makeWorkload(kSlots, kSteps, largest, 42);
  L_Set_Memory_Check(checking);
  std::vector<void*> live(kSlots, nullptr);
  for (auto _ : state) {
    for (const Step& s : steps) {
      void*& p = live[s.slot];
      switch (s.op) {
        case Op::Allocate:
          p = Allocator::allocate(s.size);
          static_cast<char*>(p)[0] = 1;
          break;
        case Op::Resize:
          p = Allocator::resize(p, s.size);
          static_cast<char*>(p)[s.size - 1] = 1;
          break;
        case Op::Release:
          Allocator::release(p);
          p = nullptr;
          break;
      }
    }
    // Leave nothing behind so every iteration starts from the same state.
    for (void*& p : live) {
      Allocator::release(p);
      p = nullptr;
    }
  }
  L_Set_Memory_Check(1);
  state.SetItemsProcessed(state.iterations() * kSteps);
}

void BM_Small_Libc(benchmark::State& s) { runWorkload<Libc>(s, 4096, 1); }
void BM_Small_LpxCheckOff(benchmark::State& s) { runWorkload<Lpx>(s, 4096, 0); }
void BM_Small_LpxCheckOn(benchmark::State& s) { runWorkload<Lpx>(s, 4096, 1); }
void BM_Mixed_Libc(benchmark::State& s) { runWorkload<Libc>(s, 65536, 1); }
void BM_Mixed_LpxCheckOff(benchmark::State& s) { runWorkload<Lpx>(s, 65536, 0); }
void BM_Mixed_LpxCheckOn(benchmark::State& s) { runWorkload<Lpx>(s, 65536, 1); }

BENCHMARK(BM_Small_Libc);
BENCHMARK(BM_Small_LpxCheckOff);
BENCHMARK(BM_Small_LpxCheckOn);
BENCHMARK(BM_Mixed_Libc);
BENCHMARK(BM_Mixed_LpxCheckOff);
BENCHMARK(BM_Mixed_LpxCheckOn);

// Keeps the CPU time per iteration of every benchmark so main can print the ratios: the
// median when the run was repeated (--benchmark_repetitions), else the single run's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      const std::string name = r.run_name.function_name;
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
        times_[name] = r.GetAdjustedCPUTime();
        medians_[name] = true;
      } else if (r.run_type == Run::RT_Iteration && !medians_[name]) {
        times_[name] = r.GetAdjustedCPUTime();
      }
    }
  }
  void printRatios() const {
    for (const char* group : {"Small", "Mixed"}) {
      std::string base = std::string("BM_") + group + "_";
      auto libc = times_.find(base + "Libc");
      if (libc == times_.end() || libc->second <= 0) continue;
      for (const char* variant : {"LpxCheckOff", "LpxCheckOn"}) {
        auto it = times_.find(base + variant);
        if (it == times_.end()) continue;
        std::printf("%s workload, %s: %.2fx the C library's time\n", group, variant,
                    it->second / libc->second);
      }
    }
  }

 private:
  std::map<std::string, double> times_;
  std::map<std::string, bool> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
