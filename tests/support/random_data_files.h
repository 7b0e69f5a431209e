/*
 * Fills a scenario's data directory with damaged files for tests of how the screens cope with
 * them. All randomness comes from the caller's generator, so the same generator state gives the
 * same files.
 */
#pragma once
#include <filesystem>
#include <random>
#include <string>

#include "tests/support/scenario.h"

namespace quorbit::testing {

inline std::string randomBytes(std::mt19937& random, std::size_t most) {
    std::uniform_int_distribution<std::size_t> length(0, most);
    // Drawn as int because the standard does not allow char as the type of this distribution.
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(length(random), '\0');
    for (char& c : bytes) c = static_cast<char>(byte(random));
    return bytes;
}

// Files of every kind, with random bytes; some start from a valid-looking
// record so the screens get past their first checks.
inline void corruptFiles(Scenario& s, std::mt19937& random) {
    s.writeFile("FOLIO/STORE", FolioFiles::store({"ACCOUNT"}) + randomBytes(random, 200));
    s.writeFile("FOLIO/PASSWORD", "NONE    " + randomBytes(random, 40));
    s.writeFile("FOLIO/TIK", randomBytes(random, 200));
    s.writeFile("FOLIO/SETIT", randomBytes(random, 20));
    s.writeFile("FOLIO/NOTEPAD.DAT", randomBytes(random, 300));
    // Made before the loop, as writeFile() creates no directories and would write nothing without
    // reporting it.
    std::filesystem::create_directory(s.hostPath("FOLIO/ACNT1"));
    for (const char* name : {"PTF", "SNM", "BNM", "DNM", "PNM", "LIMITED", "S1", "S2", "B1", "D1", "P1",
                             "ASSETS", "LIABIL", "NOTEPAD.DAT", "IRRDAT"})
        s.writeFile(std::string("FOLIO/ACNT1/") + name, randomBytes(random, 600));
}

}  // namespace quorbit::testing
