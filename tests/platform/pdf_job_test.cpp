/*
 * Checks how PDF jobs are named, and that a job broken off at some step leaves no damaged PDF
 * under its name. Each run of the two loops starts in a new directory that already holds out.pdf,
 * then sends a second job through SteppedPdfFiles, which breaks at one chosen step. The directory
 * is then compared with its state before that job. A run that gets through unbroken must have made
 * out-2.pdf and returns true; a broken one returns false.
 */
#include "platform/pdf/pdf_job.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "platform/errors.h"
#include "tests/platform/fault_loop.h"
#include "tests/platform/stepped_pdf_files.h"
#include "tests/platform/temp_dir.h"
#include "tests/support/pdf_text.h"

namespace quorbit {
namespace {

using testing::hostTree;
using testing::SteppedPdfFiles;
using testing::TemporaryDirectory;

TEST(PdfJobNames, LaterJobsAreNumberedBesideTheFirst) {
    // The number goes before the last extension of the file name alone: a.b.pdf gives a.b-2.pdf,
    // while the dot in reports.v2/out belongs to the directory and .pdf counts as a name without
    // an extension. A destination that ends in a slash is a directory, where even the first job
    // gets a number, in five digits.
    const struct {
        const char* destination;
        int n;
        const char* name;
    } cases[] = {
        {"out.pdf", 1, "out.pdf"},
        {"out.pdf", 2, "out-2.pdf"},
        {"/home/me/out.pdf", 13, "/home/me/out-13.pdf"},
        {"a.b.pdf", 2, "a.b-2.pdf"},
        {"reports.v2/out", 2, "reports.v2/out-2"},
        {"dir/.pdf", 3, "dir/.pdf-3"},
        {"dir/", 1, "dir/job-00001.pdf"},
        {"dir/", 12, "dir/job-00012.pdf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pdfJobName(c.destination, c.n), c.name) << c.destination << " " << c.n;
}

// A statement of 3,000 lines: its PDF takes a few dozen writes.
std::string longStatement() {
    // Each line is 45 bytes and the digits of its number, 145,893 bytes in all.
    std::string job;
    for (int line = 1; line <= 3000; ++line)
        job += "01/15/93  PURCHASE  " + std::to_string(line) + "  ACME STEEL   1,234.50\r\n";
    return job;
}

// The destination's directory with the PDF of an earlier job in it.
struct EarlierJob {
    EarlierJob() {
        HostPdfFiles host;
        writePdfJob("AN EARLIER JOB\r\n\f", destination(), host);
        before = hostTree(dir.path());
    }
    std::string destination() const { return dir.string() + "/out.pdf"; }
    // The files there now besides the earlier one, which is as it was.
    std::map<std::string, std::string> added() const {
        // A missing out.pdf makes at() throw, so the test fails for that as well as for changed
        // bytes. EXPECT is used because ASSERT cannot stand in a function that returns a value.
        std::map<std::string, std::string> now = hostTree(dir.path());
        EXPECT_EQ(now.at("out.pdf"), before.at("out.pdf")) << "the earlier PDF changed";
        now.erase("out.pdf");
        return now;
    }
    TemporaryDirectory dir;
    std::map<std::string, std::string> before;
};

// A long statement and a note pad of three lines, whose PDF takes one write.
struct Job {
    const char* what;
    std::string bytes;
};
const Job Jobs[] = {{"3,000 lines", longStatement()}, {"a note pad", "A NOTE\r\nOF THREE\r\nLINES\r\n\f"}};

TEST(PdfJob, EveryStepFailedOnceAndForGoodIsAFaultThatLeavesTheEarlierPdf) {
    for (const Job& job : Jobs) {
        SCOPED_TRACE(job.what);
        long runs = 0;
        for (const bool forGood : {false, true}) {
            SCOPED_TRACE(forGood ? "failing for good" : "failing once");
            runs += testing::forEachFaultStepAfresh([&](long step) {
                EarlierJob earlier;
                SteppedPdfFiles files;
                // discard() is not a counted step, so the job can still remove its work file when
                // the fault is for good.
                files.failAt(step, forGood);
                std::string name;
                bool threw = false;
                try {
                    name = writePdfJob(job.bytes, earlier.destination(), files);
                } catch (const PrinterFault&) {
                    threw = true;
                }
                const std::map<std::string, std::string> added = earlier.added();
                // This works both ways: a fault that the job swallowed fails here, and so does a
                // PrinterFault that was not injected.
                EXPECT_EQ(threw, files.faultHappened());
                if (files.faultHappened()) {
                    // The message is built only when the check fails, so begin() is not read on an
                    // empty map.
                    EXPECT_TRUE(added.empty())
                        << added.size() << " files left, the first " << added.begin()->first;
                    return false;
                }
                EXPECT_EQ(name, earlier.dir.string() + "/out-2.pdf");
                EXPECT_EQ(added.size(), 1u);
                EXPECT_TRUE(added.count("out-2.pdf") && testing::isWholePdf(added.at("out-2.pdf")));
                return true;
            });
        }
        const std::string summary = std::string("fault loop, PDF job of ") + job.what + ": " +
                                    std::to_string(runs) + " steps (once and for good), " +
                                    (HasFailure() ? "failures" : "0 failures");
        std::cout << summary << "\n";
        RecordProperty(std::string("summary ") + job.what, summary);
    }
}

// A power loss at any step leaves the earlier PDF, and under the job's name
// a whole PDF or nothing (at most a work file beside it); once the job is
// through, its PDF survives a power loss.
TEST(PdfJob, APowerLossAtEveryStepLeavesWholePdfsOnly) {
    const std::string job = longStatement();
    const long steps = testing::forEachFaultStepAfresh([&](long step) {
        EarlierJob earlier;
        SteppedPdfFiles files;
        // The step throws before the host does its work, so a cut at step 3 leaves only what steps
        // 1 and 2 did.
        files.cutPowerAt(step);
        try {
            writePdfJob(job, earlier.destination(), files);
        } catch (const testing::PdfPowerCut&) {
        }
        // This is done after a finished job too. Without a flush out-2.pdf would now be empty, and
        // without a directory sync it would be back under its work name, so the checks below would
        // fail.
        files.powerLoss();
        const std::map<std::string, std::string> added = earlier.added();
        for (const auto& [name, bytes] : added) {
            const bool workFile = name.starts_with("out.pdf.") && name.ends_with(".part");
            EXPECT_TRUE(workFile || (name == "out-2.pdf" && testing::isWholePdf(bytes))) << name;
        }
        if (files.powerCut()) return false;
        EXPECT_TRUE(added.count("out-2.pdf")) << "the finished job is lost with the power";
        return true;
    });
    const std::string summary = "power-loss loop, PDF job of 3,000 lines: " + std::to_string(steps) +
                                " steps, " + (HasFailure() ? "failures" : "0 failures");
    std::cout << summary << "\n";
    RecordProperty("summary", summary);
}

}  // namespace
}  // namespace quorbit
