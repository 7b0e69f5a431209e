#include "platform/pdf/pdf_pages.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "platform/cp437.h"
#include "platform/errors.h"

namespace quorbit {
namespace {

// US letter: 66 lines of six an inch from the top edge to the bottom one,
// as a printer lays them on its sheet; half an inch of margin at the sides.
constexpr double PageWidth = 612, PageHeight = 792, Margin = 36, LineHeight = 12;
// Where a line's glyphs stand in its twelfth of an inch.
constexpr double Baseline = 9.5;

std::string glyphs(std::string_view cp437) {
    std::string out;
    for (const char c : cp437) appendUtf8(out, cp437ToUnicode(static_cast<std::uint8_t>(c)));
    return out;
}

// The width of a column at the line's pitch, narrowed for the whole job
// when its widest line would not fit across the page: a printed line is
// never cut or wrapped.
double narrowing(const std::vector<PrintedPage>& pages) {
    double widest = 0;
    for (const PrintedPage& page : pages)
        for (const PrintedLine& line : page.lines)
            widest = std::max(widest, (line.leftMargin + static_cast<double>(line.text.size())) * 72.0 /
                                          line.charactersPerInch);
    const double room = PageWidth - 2 * Margin;
    return widest > room ? room / widest : 1.0;
}

struct SurfaceCloser {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextCloser {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

// cairo hands its output to a C callback: a failed write is kept here and
// reported as a write error, after which cairo writes no more.
struct SinkCall {
    const PdfSink& sink;
    std::exception_ptr failure;
};

cairo_status_t writeToSink(void* closure, const unsigned char* data, unsigned int length) {
    auto& call = *static_cast<SinkCall*>(closure);
    if (call.failure) return CAIRO_STATUS_WRITE_ERROR;
    try {
        call.sink(std::string_view(reinterpret_cast<const char*>(data), length));
        return CAIRO_STATUS_SUCCESS;
    } catch (...) {
        call.failure = std::current_exception();
        return CAIRO_STATUS_WRITE_ERROR;
    }
}

void drawPages(cairo_t* cairo, const std::vector<PrintedPage>& pages) {
    cairo_select_font_face(cairo, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    const double scale = narrowing(pages);
    // The face's advance per point of its size, measured once.
    cairo_set_font_size(cairo, 10);
    cairo_text_extents_t extents;
    cairo_text_extents(cairo, "0", &extents);
    const double advancePerPoint = extents.x_advance > 0 ? extents.x_advance / 10 : 0.6;
    for (const PrintedPage& page : pages) {
        for (const PrintedLine& line : page.lines) {
            const double advance = 72.0 / line.charactersPerInch * scale;
            cairo_set_font_size(cairo, advance / advancePerPoint);
            cairo_move_to(cairo, Margin + line.leftMargin * advance, line.row * LineHeight + Baseline);
            cairo_show_text(cairo, glyphs(line.text).c_str());
        }
        cairo_show_page(cairo);
    }
}

}  // namespace

void renderPdf(const std::vector<PrintedPage>& pages, const PdfSink& sink) {
    SinkCall call{sink, nullptr};
    std::unique_ptr<cairo_surface_t, SurfaceCloser> surface(
        cairo_pdf_surface_create_for_stream(writeToSink, &call, PageWidth, PageHeight));
    std::unique_ptr<cairo_t, ContextCloser> cairo(cairo_create(surface.get()));
    drawPages(cairo.get(), pages);
    const cairo_status_t drawn = cairo_status(cairo.get());
    cairo.reset();
    // The document's end (its cross-reference table) is written here; cairo
    // tells of a failed write only through the surface's status.
    cairo_surface_finish(surface.get());
    const cairo_status_t finished = cairo_surface_status(surface.get());
    if (call.failure) std::rethrow_exception(call.failure);
    if (drawn != CAIRO_STATUS_SUCCESS || finished != CAIRO_STATUS_SUCCESS)
        throw PrinterFault(std::string("cannot make the PDF: ") +
                           cairo_status_to_string(drawn != CAIRO_STATUS_SUCCESS ? drawn : finished));
}

}  // namespace quorbit
