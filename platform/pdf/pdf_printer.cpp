#include "platform/pdf/pdf_printer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/pdf/print_layout.h"

namespace quorbit {
namespace {

constexpr std::string_view PdfPrefix = "pdf:";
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

void render(const std::vector<PrintedPage>& pages, const std::string& path) {
    std::unique_ptr<cairo_surface_t, SurfaceCloser> surface(
        cairo_pdf_surface_create(path.c_str(), PageWidth, PageHeight));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw PrinterFault("cannot write " + path);
    std::unique_ptr<cairo_t, ContextCloser> cairo(cairo_create(surface.get()));
    cairo_select_font_face(cairo.get(), "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    const double scale = narrowing(pages);
    // The face's advance per point of its size, measured once.
    cairo_set_font_size(cairo.get(), 10);
    cairo_text_extents_t extents;
    cairo_text_extents(cairo.get(), "0", &extents);
    const double advancePerPoint = extents.x_advance > 0 ? extents.x_advance / 10 : 0.6;
    for (const PrintedPage& page : pages) {
        for (const PrintedLine& line : page.lines) {
            const double advance = 72.0 / line.charactersPerInch * scale;
            cairo_set_font_size(cairo.get(), advance / advancePerPoint);
            cairo_move_to(cairo.get(), Margin + line.leftMargin * advance, line.row * LineHeight + Baseline);
            cairo_show_text(cairo.get(), glyphs(line.text).c_str());
        }
        cairo_show_page(cairo.get());
    }
    cairo.reset();
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw PrinterFault("cannot write " + path);
}

}  // namespace

bool isPdfTarget(std::string_view target) { return target.starts_with(PdfPrefix); }

PdfPrinter::~PdfPrinter() {
    try {
        endJob();
    } catch (const PrinterFault&) {
        // Nobody is left to tell; the job is lost as on a printer turned off.
    }
}

void PdfPrinter::write(std::string_view bytes) {
    if (nextFileName().empty()) throw PrinterFault("no PDF file named");
    job_.append(bytes);
}

std::string PdfPrinter::nextFileName() const {
    const std::string path = target_.substr(std::min(target_.size(), PdfPrefix.size()));
    if (path.empty() || path.back() != '/') return path;
    for (int n = 1; n < 100000; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "job-%05d.pdf", n);
        if (!std::filesystem::exists(path + name)) return path + name;
    }
    return {};
}

void PdfPrinter::endJob() {
    if (job_.empty()) return;
    const std::string job = std::move(job_);
    job_.clear();
    const std::string path = nextFileName();
    // Written beside its place and renamed into it, so a reader never finds
    // half a file, and private like every file the program makes.
    const std::string work = path + ".part";
    const mode_t old = ::umask(077);
    try {
        render(layOutPrintJob(job), work);
    } catch (...) {
        ::umask(old);
        std::remove(work.c_str());
        throw;
    }
    ::umask(old);
    if (std::rename(work.c_str(), path.c_str()) != 0) {
        std::remove(work.c_str());
        throw PrinterFault("cannot write " + path);
    }
}

}  // namespace quorbit
