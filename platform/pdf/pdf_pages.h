#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/pdf/print_layout.h"

namespace quorbit {

// Where the bytes of a PDF go as they are made. Throws PrinterFault when
// they cannot be written.
using PdfSink = std::function<void(std::string_view bytes)>;

// Draws the pages as a PDF into the sink: each printed line in a monospaced
// face at its pitch and margin, code page 437 glyphs as they would print.
// Throws PrinterFault when the document cannot be made or a write fails; the
// sink has then had part of a document at most.
void renderPdf(const std::vector<PrintedPage>& pages, const PdfSink& sink);

}  // namespace quorbit
