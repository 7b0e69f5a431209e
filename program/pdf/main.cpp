// The PDF print filter: the printer of quorbit hands it each job for a
// "pdf:" destination. It is a program of its own so that the graphics
// libraries a PDF needs are loaded only when a PDF is made.
#include <iostream>
#include <optional>
#include <string>

#include "platform/errors.h"
#include "platform/pdf/pdf_job.h"
#include "platform/pdf/pdf_job_input.h"
#include "platform/pdf_filter_printer.h"

namespace {

constexpr const char* Usage =
    "usage: quorbit-pdf DESTINATION < JOB\n"
    "Lays out one print job of quorbit (its printer bytes on standard input)\n"
    "as the pages of a PDF file. DESTINATION is a file, FILE.pdf, or a\n"
    "directory ending in '/': the first job takes FILE.pdf, the next ones\n"
    "FILE-2.pdf, FILE-3.pdf ... (in a directory job-00001.pdf, job-00002.pdf\n"
    "...); an existing file is never written over. The PDF appears under its\n"
    "name only when it is whole on the disk. Prints the name it wrote.\n"
    "Exit status: 0 done, 1 the PDF could not be made, 2 wrong arguments.\n";

}  // namespace

int main(int argc, char** argv) {
    const std::string argument = argc == 2 ? argv[1] : "";
    if (argument == "--help") {
        std::cout << Usage;
        return 0;
    }
    if (argument == "--version") {
        std::cout << "quorbit-pdf " << QUORBIT_VERSION << "\n";
        return 0;
    }
    if (argc != 2 || argument.empty() || argument.front() == '-') {
        std::cerr << "quorbit-pdf: one destination is needed\nTry quorbit-pdf --help.\n";
        return 2;
    }
    quorbit::treatFileSizeLimitAsFullDisk();
    const std::optional<std::string> job = quorbit::readPdfJobFromStandardInput();
    if (!job) {
        std::cerr << "quorbit-pdf: the job cannot be read (or is larger than " << quorbit::MaxPdfJobBytes
                  << " bytes)\n";
        return 1;
    }
    try {
        quorbit::HostPdfFiles files;
        std::cout << quorbit::writePdfJob(*job, argument, files) << "\n";
        return 0;
    } catch (const quorbit::PrinterFault& fault) {
        std::cerr << "quorbit-pdf: " << fault.what() << "\n";
        return 1;
    }
}
