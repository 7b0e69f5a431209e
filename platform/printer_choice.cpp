/*
 * Picks the printer class by the target's prefix; the target is passed whole, since
 * PdfFilterPrinter strips "pdf:" itself.
 */
#include "platform/printer_choice.h"

#include "platform/pdf_filter_printer.h"
#include "platform/supplementary_launcher.h"

namespace quorbit {

std::unique_ptr<Printer> makePrinter(const std::string& target) {
    if (isPdfTarget(target))
        return std::make_unique<PdfFilterPrinter>(target, besideRunningExecutable(PdfFilterProgram));
    return std::make_unique<DevicePrinter>(target);
}

}  // namespace quorbit
