// Runs one fuzz target's entry function over every kept input: the seeds of
// fuzz/corpus/<target> and the inputs of fuzz/regressions/<target> that once found a fault. A
// fault shows as a sanitizer report, which ends the program, or as the target's own abort.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> InputsIn(const fs::path& directory) {
    std::vector<fs::path> inputs;
    if (!fs::is_directory(directory)) return inputs;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

// The input in a block of exactly its size, as libFuzzer hands it over.
void RunInput(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << path;
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                  std::istreambuf_iterator<char>());
    auto exact = std::make_unique<std::uint8_t[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), exact.get());
    EXPECT_EQ(LLVMFuzzerTestOneInput(exact.get(), bytes.size()), 0) << path;
}

TEST(FuzzReplay, SeedsAndRegressionsRunClean) {
    const fs::path root = MVUICT_FUZZ_INPUTS;
    const std::vector<fs::path> seeds = InputsIn(root / "corpus" / MVUICT_FUZZ_TARGET);
    ASSERT_FALSE(seeds.empty()) << "no seeds for " << MVUICT_FUZZ_TARGET;
    for (const fs::path& path : seeds) {
        SCOPED_TRACE(path.string());
        RunInput(path);
    }
    for (const fs::path& path : InputsIn(root / "regressions" / MVUICT_FUZZ_TARGET)) {
        SCOPED_TRACE(path.string());
        RunInput(path);
    }
}

}  // namespace
