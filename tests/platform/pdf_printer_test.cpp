/*
 * Tests printing in two stages: layOutPrintJob() turns the bytes of a job into pages of placed
 * lines, and PdfPrinter collects written bytes and makes a PDF of them when the job ends. The
 * layout tests look at rows, margins and pitch directly. The printer tests read the finished file
 * back as text and check how faults are reported.
 */
#include "platform/pdf/pdf_printer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/pdf/print_layout.h"
#include "tests/platform/temp_dir.h"
#include "tests/support/pdf_text.h"

namespace quorbit {
namespace {

using testing::TemporaryDirectory;
using namespace std::string_literals;

// Puts the row before the text, as in "3:EF", so that one comparison covers both position and
// content.
std::vector<std::string> texts(const PrintedPage& page) {
    std::vector<std::string> out;
    for (const PrintedLine& line : page.lines) out.push_back(std::to_string(line.row) + ":" + line.text);
    return out;
}

TEST(PrintLayout, HeadMovesAsOnAPrinter) {
    // The empty row 2 yields no line, but EF still lands on row 3. CR without LF returns to the
    // start of the row, so X overprints G and leaves XH. The closing form feed does not add an
    // empty third page.
    const auto pages = layOutPrintJob("AB\r\nCD\r\n\r\nEF\fGH\rX\r\n\f");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(texts(pages[0]), (std::vector<std::string>{"0:AB", "1:CD", "3:EF"}));
    EXPECT_EQ(texts(pages[1]), (std::vector<std::string>{"0:XH"}));
}

TEST(PrintLayout, LaserCodesSetMarginsAndPitchAndOtherCodesPrintNothing) {
    // The literal is split after \x1b because E is a hex digit and would be taken into the escape.
    const std::string laser =
        "\x1b"
        "E\r\n\x1b&l4E\r\n\x1b&k4S\r\n\x1b&a9L\r\n\x1b&a-4R\r\n";
    const auto pages = layOutPrintJob(laser + "TITLE\r\n");
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].lines.size(), 1u);
    const PrintedLine& line = pages[0].lines[0];
    EXPECT_EQ(line.text, "TITLE");
    EXPECT_EQ(line.row, 4 + 1);  // four lines of codes, then up four rows
    EXPECT_EQ(line.leftMargin, 9);
    EXPECT_DOUBLE_EQ(line.charactersPerInch, 12);

    // The line feed after the second escape belongs to that code, so only the following CR LF
    // moves the head and AB stands on row 1. The s suffix keeps the embedded zeros.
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

    // Three rounds let the state left by one pass over all byte values meet the next pass.
    std::string every;
    for (int round = 0; round < 3; ++round)
        for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
    for (const PrintedPage& page : layOutPrintJob(every))
        for (const PrintedLine& line : page.lines)
            for (const char c : line.text) EXPECT_GE(static_cast<unsigned char>(c), 32);
}

using testing::hasPdfToText;
using testing::normalisedText;
using testing::pdfText;

TEST(PdfPrinter, EachJobIsAPdfWhoseTextIsThePrintedText) {
    if (!hasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    TemporaryDirectory dir;
    PdfPrinter printer("pdf:" + dir.string() + "/");
    printer.write(
        "\x1b"
        "E\r\n\x1b&l4E\r\n\x1b&k4S\r\n\x1b&a9L\r\n\x1b&a-4R\r\n");
    // No form feed follows the setup codes written before, so they share the report's page and add
    // no text to it.
    printer.write("PORTFOLIO REPORT\r\n  S1  ACME STEEL   1,234.50\r\n\f");
    // In code page 437 the bytes c4 and cd are the single and double horizontal lines, expected
    // below as U+2500 and U+2550.
    printer.write("SECOND PAGE \xc4\xc4\xc4 \xcd\xcd\r\n\f");
    printer.endJob();
    printer.write("ANOTHER JOB\r\n");
    printer.endJob();
    const std::string first = dir.string() + "/job-00001.pdf";
    ASSERT_TRUE(std::filesystem::exists(first));
    ASSERT_TRUE(std::filesystem::exists(dir.string() + "/job-00002.pdf"));
    // Masked to the permission bits, the file must be readable and writable by its owner and
    // nobody else.
    EXPECT_EQ(std::filesystem::status(first).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(normalisedText(pdfText(first)),
              "PORTFOLIO REPORT\nS1 ACME STEEL 1,234.50\n|PAGE|SECOND PAGE \u2500\u2500\u2500 "
              "\u2550\u2550\n|PAGE|");
}

TEST(PdfPrinter, ADestinationThatCannotBeWrittenIsAPrinterFault) {
    TemporaryDirectory dir;
    PdfPrinter printer("pdf:" + dir.string() + "/missing/report.pdf");
    // Writing succeeds although the directory is missing; the fault appears only when the job
    // ends.
    printer.write("X\r\n");
    EXPECT_THROW(printer.endJob(), PrinterFault);
    PdfPrinter unnamed("pdf:");
    // Without a file name after the prefix, the first write already fails, while construction does
    // not.
    EXPECT_THROW(unnamed.write("X"), PrinterFault);
}

}  // namespace
}  // namespace quorbit
