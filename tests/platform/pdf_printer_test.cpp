/*
 * Checks the way from printer bytes to PDF files in two stages. The layout tests call
 * layOutPrintJob directly and look at the pages, rows and text it returns. The printer tests write
 * to a PdfFilterPrinter, which gets the path of a filter program and has a job's file ready once
 * endJob returns, and then examine the directory. Failed jobs must throw PrinterFault and leave
 * the directory's digests as they were; the text of good ones is read back where pdftotext is
 * installed.
 */
#include "platform/pdf_filter_printer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/pdf/print_layout.h"
#include "tests/platform/temp_dir.h"
#include "tests/support/pdf_text.h"

namespace quorbit {
namespace {

using testing::hostTree;
using testing::TemporaryDirectory;
using namespace std::string_literals;

// The row number goes in front of the text, so that a blank row shows as a gap in the numbers.
std::vector<std::string> texts(const PrintedPage& page) {
    std::vector<std::string> out;
    for (const PrintedLine& line : page.lines) out.push_back(std::to_string(line.row) + ":" + line.text);
    return out;
}

TEST(PrintLayout, HeadMovesAsOnAPrinter) {
    // Rows count from 0. The empty line after CD takes row 2, so EF stands on row 3. The form feed
    // starts the second page, where the bare return puts the head back at the left and X replaces
    // G, giving XH. The form feed at the end adds no third page.
    const auto pages = layOutPrintJob("AB\r\nCD\r\n\r\nEF\fGH\rX\r\n\f");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(texts(pages[0]), (std::vector<std::string>{"0:AB", "1:CD", "3:EF"}));
    EXPECT_EQ(texts(pages[1]), (std::vector<std::string>{"0:XH"}));
}

TEST(PrintLayout, LaserCodesSetMarginsAndPitchAndOtherCodesPrintNothing) {
    // The literal is split after the escape because E is a hex digit and would otherwise be read
    // as part of \x1b.
    const std::string laser =
        "\x1b"
        "E\r\n\x1b&l4E\r\n\x1b&k4S\r\n\x1b&a9L\r\n\x1b&a-4R\r\n";
    const auto pages = layOutPrintJob(laser + "TITLE\r\n");
    ASSERT_EQ(pages.size(), 1u);
    // Five line ends come before the title, yet the lines that hold only codes leave no entry on
    // the page.
    ASSERT_EQ(pages[0].lines.size(), 1u);
    const PrintedLine& line = pages[0].lines[0];
    EXPECT_EQ(line.text, "TITLE");
    EXPECT_EQ(line.row, 4 + 1);  // four lines of codes, then up four rows
    EXPECT_EQ(line.leftMargin, 9);
    EXPECT_DOUBLE_EQ(line.charactersPerInch, 12);

    // The s suffix keeps the zero bytes, at which a plain C string would end. The line feed right
    // after the second escape belongs to the code and moves no row, so only the \r\n counts and
    // the text is on row 1. B stands in a literal of its own because it too is a hex digit.
    const auto ordinary = layOutPrintJob("\x1b\0\0\x1b\n\r\nA\x01\x7f"s + "B\r\n");
    ASSERT_EQ(ordinary.size(), 1u);
    EXPECT_EQ(texts(ordinary[0]), (std::vector<std::string>{"1:AB"}));
}

TEST(PrintLayout, LongJobsRunOverPagesAndAnyBytesLayOut) {
    std::string job;
    for (int i = 0; i < 10000; ++i) job += "LINE " + std::to_string(i) + "\r\n";
    const auto pages = layOutPrintJob(job);
    EXPECT_EQ(pages.size(), (10000 + PrintedLinesPerPage - 1) / PrintedLinesPerPage);
    EXPECT_EQ(pages[1].lines.front().text, "LINE 66");

    std::string every;
    for (int round = 0; round < 3; ++round)
        for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
    // The cast is needed where char is signed: bytes from 128 up would be negative there and fail
    // the comparison.
    for (const PrintedPage& page : layOutPrintJob(every))
        for (const PrintedLine& line : page.lines)
            for (const char c : line.text) EXPECT_GE(static_cast<unsigned char>(c), 32);
}

using testing::hasPdfToText;
using testing::normalisedText;
using testing::pdfText;
namespace fs = std::filesystem;

PdfFilterPrinter pdfPrinter(const std::string& target) {
    return PdfFilterPrinter(target, QUORBIT_PDF_BINARY);
}

// The names in a directory, each with a digest of its bytes: what a failed
// job must leave as it was, and short enough to show when it did not.
std::map<std::string, std::size_t> digests(const fs::path& dir) {
    std::map<std::string, std::size_t> out;
    // hostTree puts the kind of entry before the bytes, so a file that became a directory changes
    // its digest too.
    for (const auto& [name, bytes] : hostTree(dir)) out[name] = std::hash<std::string>{}(bytes);
    return out;
}

TEST(PdfPrinter, EachJobIsAPdfWhoseTextIsThePrintedText) {
    TemporaryDirectory dir;
    PdfFilterPrinter printer = pdfPrinter("pdf:" + dir.string() + "/");
    // Several writes make up one job until endJob, so these codes apply to the report that
    // follows.
    printer.write(
        "\x1b"
        "E\r\n\x1b&l4E\r\n\x1b&k4S\r\n\x1b&a9L\r\n\x1b&a-4R\r\n");
    printer.write("PORTFOLIO REPORT\r\n  S1  ACME STEEL   1,234.50\r\n\f");
    printer.write("SECOND PAGE \xc4\xc4\xc4 \xcd\xcd\r\n\f");
    printer.endJob();
    printer.write("ANOTHER JOB\r\n");
    printer.endJob();
    const std::string first = dir.string() + "/job-00001.pdf";
    ASSERT_TRUE(fs::exists(first));
    ASSERT_TRUE(fs::exists(dir.string() + "/job-00002.pdf"));
    EXPECT_EQ(fs::status(first).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // Skipping leaves the test at once, so it comes after the checks that do not need pdftotext.
    if (!hasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(normalisedText(pdfText(first)),
              "PORTFOLIO REPORT\nS1 ACME STEEL 1,234.50\n|PAGE|SECOND PAGE \u2500\u2500\u2500 "
              "\u2550\u2550\n|PAGE|");
}

// The portfolio, its breakdown and the risk table, printed one after the
// other, are three files: a later job never replaces an earlier one, nor a
// file that was there before.
TEST(PdfPrinter, EachJobGetsAFileOfItsOwnBesideTheNamedOne) {
    TemporaryDirectory dir;
    const std::string earlier = "an earlier file the user keeps";
    testing::writeHostFile(dir.path() / "out-2.pdf", earlier);
    {
        // The printer must be gone before the directory is listed, since the job left open gets
        // its file only then. With out-2.pdf taken, the four jobs go to out.pdf, out-3.pdf,
        // out-4.pdf and out-5.pdf.
        PdfFilterPrinter printer = pdfPrinter("pdf:" + dir.string() + "/out.pdf");
        for (const char* job : {"PORTFOLIO\r\n\f", "BREAKDOWN\r\n\f", "RISK TABLE\r\n\f"}) {
            printer.write(job);
            printer.endJob();
        }
        printer.write("LEFT UNENDED\r\n");  // the program ends with it: it is printed then
    }
    const std::map<std::string, std::string> files = hostTree(dir.path());
    ASSERT_EQ(files.size(), 5u);
    EXPECT_EQ(files.at("out-2.pdf"), "file:" + earlier);
    for (const char* name : {"out.pdf", "out-3.pdf", "out-4.pdf", "out-5.pdf"})
        EXPECT_TRUE(testing::isWholePdf(files.at(name))) << name;
    if (!hasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(normalisedText(pdfText(dir.string() + "/out.pdf")), "PORTFOLIO\n|PAGE|");
    EXPECT_EQ(normalisedText(pdfText(dir.string() + "/out-4.pdf")), "RISK TABLE\n|PAGE|");
    EXPECT_EQ(normalisedText(pdfText(dir.string() + "/out-5.pdf")), "LEFT UNENDED\n|PAGE|");
}

// The disk fills up part-way through a long statement (a file size limit of
// 4 KiB on the filter stands in for it): the job is a printer fault, the
// earlier PDF is as it was and no part of the new one is left.
TEST(PdfPrinter, ADiskThatFillsUpPartWayIsAPrinterFaultAndKeepsTheEarlierPdf) {
    TemporaryDirectory dir;
    const std::string target = "pdf:" + dir.string() + "/out.pdf";
    {
        PdfFilterPrinter printer = pdfPrinter(target);
        printer.write("GOOD\r\n");
        printer.endJob();
    }
    // Taken before small-disk is made; that directory is removed again before the comparison, or
    // it would count as a change.
    const std::map<std::string, std::size_t> before = digests(dir.path());
    const fs::path small = dir.path() / "small-disk";
    fs::create_directory(small);
    // bash counts this limit in blocks of 1,024 bytes, where a POSIX shell may count in 512. The
    // limit outlasts exec, so it holds for the filter, which gets the printer's arguments
    // unchanged.
    testing::writeHostFile(small / "filter", "#!/bin/bash\nulimit -f 4\nexec '" +
                                                 std::string(QUORBIT_PDF_BINARY) + "' \"$@\"\n");
    fs::permissions(small / "filter", fs::perms::owner_all);
    std::string statement;
    for (int line = 1; line <= 3000; ++line)
        statement += "LINE " + std::to_string(line) + " ACME 1,234.50\r\n";
    PdfFilterPrinter printer(target, (small / "filter").string());
    printer.write(statement);
    EXPECT_THROW(printer.endJob(), PrinterFault);
    fs::remove_all(small);
    EXPECT_EQ(digests(dir.path()), before);
}

TEST(PdfPrinter, AJobTheFilterCannotFinishIsAPrinterFaultAndChangesNothing) {
    TemporaryDirectory dir;
    {
        PdfFilterPrinter printer = pdfPrinter("pdf:" + dir.string() + "/out.pdf");
        printer.write("GOOD\r\n");
        printer.endJob();
    }
    const std::map<std::string, std::size_t> before = digests(dir.path());
    const struct {
        const char* what;
        std::string target, filter;
    } cases[] = {
        {"a directory that is not there", "pdf:" + dir.string() + "/missing/out.pdf", QUORBIT_PDF_BINARY},
        {"a directory that is a file", "pdf:" + dir.string() + "/out.pdf/x.pdf", QUORBIT_PDF_BINARY},
        {"a filter that fails", "pdf:" + dir.string() + "/out.pdf", "/bin/false"},
        {"a filter that is not there", "pdf:" + dir.string() + "/out.pdf", dir.string() + "/quorbit-pdf"},
        {"a filter that is no program", "pdf:" + dir.string() + "/out.pdf", dir.string()},
        {"a filter named without its path", "pdf:" + dir.string() + "/out.pdf", "quorbit-pdf"},
    };
    // The cases share one directory, so each failure must leave it clean for the next. The fault
    // is expected from endJob; write only has to take the bytes.
    for (const auto& c : cases) {
        PdfFilterPrinter printer(c.target, c.filter);
        printer.write("FAILED\r\n");
        EXPECT_THROW(printer.endJob(), PrinterFault) << c.what;
        EXPECT_EQ(digests(dir.path()), before) << c.what;
        printer.endJob();  // the failed job is gone
    }
    // A target without a path can be constructed, but its first write already fails.
    PdfFilterPrinter unnamed = pdfPrinter("pdf:");
    EXPECT_THROW(unnamed.write("X"), PrinterFault);
}

}  // namespace
}  // namespace quorbit
