// Cost of one committed preference write and of one read, on a real file in WAL mode.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/prefs_store.h"

namespace {

// A preference store in a new directory of its own, deleted again with the object.
class TempStore {
public:
    TempStore() {
        // mkdtemp writes the chosen name over the X's in place, so it needs a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
        store_ = engine::PrefsStore::Open(dir_);
    }
    ~TempStore() {
        // The store must let go of its files before the directory is removed.
        store_.reset();
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    engine::PrefsStore& store() { return *store_; }

private:
    std::string dir_;
    std::unique_ptr<engine::PrefsStore> store_;
};

void BM_PrefsSetInt(benchmark::State& state) {
    TempStore temp;
    int64_t value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(temp.store().SetInt("coins", ++value));
}
BENCHMARK(BM_PrefsSetInt);

void BM_PrefsGetInt(benchmark::State& state) {
    TempStore temp;
    // Stored first, so the timed reads find the key instead of falling back to 0.
    temp.store().SetInt("coins", 250);
    for (auto _ : state) benchmark::DoNotOptimize(temp.store().GetInt("coins", 0));
}
BENCHMARK(BM_PrefsGetInt);

}  // namespace
