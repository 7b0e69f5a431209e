// Random keys through the whole program over data files full of random
// bytes: whatever the files hold, the program neither crashes nor hangs nor
// stops on a fault of its own nor leaves its data directory. (The sanitizer
// build runs this too.)
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "tests/support/random_data_files.h"

namespace quorbit {
namespace {

using testing::corruptFiles;
using testing::Scenario;

TEST(CorruptFilesWalk, RandomKeysOverRandomFilesNeitherCrashNorLeaveTheData) {
    std::vector<Key> alphabet;
    for (const char c : std::string("WwM1234567SBDP01\r\r\r\r \x1B\x08yYnNhH/.9"))
        alphabet.push_back(Key::ordinary(static_cast<std::uint8_t>(c)));
    for (const std::uint8_t sc : {scan::Up, scan::Down}) alphabet.push_back(Key::extended(sc));
    for (int f = 1; f <= 8; ++f) alphabet.push_back(functionKey(f));
    for (const unsigned seed : {11u, 12u, 13u, 14u, 15u, 16u}) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
        auto s = std::make_unique<Scenario>();
        corruptFiles(*s, random);
        // Into account 1 first, so most of the walk happens inside it.
        s->keys.type(" w1\r");
        for (int step = 0; step < 1500; ++step) {
            s->keys.press(alphabet[pick(random)]);
            // A fault of the program ends it, as it would end the real one.
            ASSERT_NO_THROW(s->run()) << "seed " << seed << " step " << step;
            if (s->programEnded()) {
                s = std::make_unique<Scenario>();
                corruptFiles(*s, random);
                s->keys.type(" w1\r");
                continue;
            }
            const std::string dir = s->drive.currentDirectory();
            ASSERT_EQ(dir.rfind("C:\\FOLIO", 0), 0u) << "seed " << seed << " step " << step << ": " << dir;
        }
    }
}

}  // namespace
}  // namespace quorbit
