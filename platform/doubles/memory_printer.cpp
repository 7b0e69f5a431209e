/*
 * Collects printed bytes until a fault is set; a failing write is still counted, but none of its
 * bytes are kept.
 */
#include "platform/doubles/memory_printer.h"

#include "platform/errors.h"

namespace quorbit {

void MemoryPrinter::write(std::string_view bytes) {
    ++writes_;
    if (failFrom_ != 0 && writes_ >= failFrom_) fault_ = true;
    if (fault_) throw PrinterFault("printer not on line");
    bytes_.append(bytes);
}

void MemoryPrinter::endJob() {
    if (fault_) throw PrinterFault("printer not on line");
    ++jobsEnded_;
}

}  // namespace quorbit
