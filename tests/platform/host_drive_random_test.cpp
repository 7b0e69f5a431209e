/*
 * Runs long random sequences of drive operations and checks that nothing beside the drive's root
 * changes. RandomDrive makes up names and paths and applies one operation at a time to a
 * HostDrive. The test rebuilds the root with links for each seed, ignores the FileErrors that
 * refused operations throw, and then compares the outside tree with a snapshot taken at the start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>

#include "platform/errors.h"
#include "platform/host_drive.h"
#include "platform/record_file.h"
#include "tests/platform/temp_dir.h"

namespace quorbit {
namespace {

namespace fs = std::filesystem;
using testing::hostTree;
using testing::TemporaryDirectory;
using testing::writeHostFile;

// Random names and operations against a drive whose root sits beside a
// directory it must never reach, with links planted inside that lead there.
class RandomDrive {
public:
    // A fixed seed makes a run repeatable with the same build; the order in which two name()
    // arguments are evaluated is up to the compiler.
    explicit RandomDrive(unsigned seed) : random_(seed) {}

    // Names the drive already holds, or random bytes with a bias towards the
    // characters that mean something to a path.
    std::string name() { return pick(3) == 0 ? knownName() : randomName(); }

    std::string knownName() {
        static constexpr const char* known[] = {"ACNT1", "FILE", "LINK", "DIRLINK", "SUB",
                                                "acnt1", "TEMP", "*.*",  "S*"};
        return known[pick(std::size(known))];
    }

    // Gives 0 to 20 bytes, each with even odds from the special list or from all 256 values. NUL
    // is in the list, so names may hold embedded zeros.
    std::string randomName() {
        static constexpr char special[] = {'.',    '/',    '\\',   ':', '*', '?', '\0',
                                           '\x01', '\x7f', '\xff', ' ', 'A', 'b'};
        std::string out;
        for (std::size_t i = 0, n = pick(21); i < n; ++i)
            out += pick(2) == 0 ? special[pick(sizeof special)] : static_cast<char>(pick(256));
        return out;
    }

    // Joins up to three parts behind a prefix, for example "C:\\" with "SUB" and "DIRLINK" gives
    // C:\SUB\DIRLINK. About a quarter of the parts are random names.
    std::string path() {
        static constexpr const char* prefixes[] = {"", "\\", "C:", "C:\\", "..\\", "\\..\\"};
        std::string out = prefixes[pick(std::size(prefixes))];
        static constexpr const char* directories[] = {"ACNT1", "DIRLINK", "SUB", "acnt1"};
        for (std::size_t i = 0, n = pick(4); i < n; ++i)
            out += (i > 0 ? "\\" : "") +
                   (pick(4) == 0 ? randomName() : directories[pick(std::size(directories))]);
        return out;
    }

    // Builds the whole table but runs just the chosen entry, so names are drawn for that operation
    // alone. A FileError passes through to the caller.
    void operate(Drive& drive) {
        const std::function<void()> operations[] = {
            [&] { drive.makeDirectory(name()); },
            [&] { drive.removeDirectory(name()); },
            [&] { drive.changeDirectory(path()); },
            [&] { drive.exists(name()); },
            [&] { drive.fileLength(name()); },
            [&] { drive.deleteFile(name()); },
            [&] { drive.deleteMatching(name()); },
            [&] { drive.rename(name(), name()); },
            [&] { drive.replace(name(), name()); },
            [&] { drive.open(name())->writeAt(pick(64), name()); },
            [&] { RecordFile(drive, name(), 1 + pick(16)).write(1 + pick(4), std::string(4, 'R')); },
            [&] { EXPECT_EQ(drive.hostPath(name()).rfind(root_, 0), 0u); },
        };
        operations[pick(std::size(operations))]();
    }

    // Must be called before operate(), whose hostPath check compares against this prefix.
    void setRoot(std::string root) { root_ = std::move(root); }

private:
    // The bounds are inclusive, hence n - 1; n must be at least 1, or the subtraction wraps round.
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    std::mt19937 random_;
    std::string root_;
};

TEST(HostDriveRandomOperations, NothingOutsideTheRootIsEverTouched) {
    TemporaryDirectory top;
    const fs::path root = top / "ROOT";
    fs::create_directories(top / "OUTSIDE" / "DIR" / "SUB");
    writeHostFile(top / "OUTSIDE" / "SECRET", "secret");
    // Taken once and never renewed, so damage done under one seed also shows under the later ones.
    const auto outside = hostTree(top / "OUTSIDE");

    for (unsigned seed = 1; seed <= 10; ++seed) {
        // Earlier rounds may have deleted or replaced the links, so each seed starts from a new
        // root. remove_all removes a link itself, not what it points to.
        fs::remove_all(root);
        fs::create_directories(root / "ACNT1");
        fs::create_symlink(top / "OUTSIDE" / "SECRET", root / "LINK");
        fs::create_symlink(top / "OUTSIDE" / "DIR", root / "DIRLINK");
        fs::create_symlink(top / "OUTSIDE" / "DIR", root / "ACNT1" / "DIRLINK");
        HostDrive drive(root.string());
        RandomDrive random(seed);
        // The closing slash keeps a sibling such as ROOT2 from passing as a path below ROOT.
        random.setRoot(root.string() + "/");
        for (int i = 0; i < 1000; ++i) {
            // Only FileError counts as a refusal; another exception type ends the test as a
            // failure.
            try {
                random.operate(drive);
            } catch (const FileError&) {
            }
        }
        EXPECT_EQ(hostTree(top / "OUTSIDE"), outside) << seed;
        // The snapshot covers OUTSIDE alone, so files made directly beside the root are looked for
        // here.
        std::set<std::string> besideTheRoot;
        for (const auto& e : fs::directory_iterator(top.path()))
            besideTheRoot.insert(e.path().filename().string());
        EXPECT_EQ(besideTheRoot, (std::set<std::string>{"OUTSIDE", "ROOT"})) << seed;
    }
}

}  // namespace
}  // namespace quorbit
