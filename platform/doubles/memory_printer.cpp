#include "platform/doubles/memory_printer.h"

#include "platform/errors.h"

namespace quorbit {

void MemoryPrinter::write(std::string_view bytes) {
    if (fault_) throw PrinterFault("printer not on line");
    bytes_.append(bytes);
}

void MemoryPrinter::endJob() {
    if (fault_) throw PrinterFault("printer not on line");
    ++jobsEnded_;
}

}  // namespace quorbit
