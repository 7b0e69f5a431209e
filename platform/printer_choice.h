#pragma once
#include <memory>
#include <string>

#include "platform/printer.h"

namespace quorbit {

// The printer a destination names: "pdf:FILE" or "pdf:DIR/" the PDF
// printer, whose filter is the one installed beside the running program;
// anything else a device (see DevicePrinter).
std::unique_ptr<Printer> makePrinter(const std::string& target);

}  // namespace quorbit
