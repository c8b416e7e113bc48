#include "PdfWriter.h"

#include "SvgWriter.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace screwjack::drawing {

namespace {

constexpr double kPointsPerMillimetre = 72 / 25.4;

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void SetStroke(cairo_t* cr, Stroke stroke) {
    cairo_set_line_width(cr, StrokeWidth(stroke));
    const std::vector<double> dashes = DashPattern(stroke);
    cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
}

void StrokeLine(cairo_t* cr, const Line& l) {
    SetStroke(cr, l.stroke);
    cairo_move_to(cr, l.a.x, l.a.y);
    cairo_line_to(cr, l.b.x, l.b.y);
    cairo_stroke(cr);
}

} // namespace

std::string WritePdf(const Drawing& drawing, const PdfMetadata& metadata) {
    std::string pdf;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_pdf_surface_create_for_stream(Append, &pdf, drawing.sheetWidth * kPointsPerMillimetre,
                                            drawing.sheetHeight * kPointsPerMillimetre),
        cairo_surface_destroy);
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, metadata.title.c_str());
    if (!metadata.author.empty()) {
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_AUTHOR,
                                       metadata.author.c_str());
    }
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "screwjack");
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                               cairo_destroy);
    cairo_t* cr = context.get();
    // Sheet millimetres, y up.
    cairo_scale(cr, kPointsPerMillimetre, kPointsPerMillimetre);
    cairo_translate(cr, 0, drawing.sheetHeight);
    cairo_scale(cr, 1, -1);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

    for (const Hatch& hatch : drawing.hatches) {
        for (const Line& l : HatchLines(hatch)) {
            StrokeLine(cr, l);
        }
    }
    for (const Line& l : drawing.lines) {
        StrokeLine(cr, l);
    }
    constexpr double kRadians = 3.14159265358979323846 / 180;
    for (const Arc& a : drawing.arcs) {
        SetStroke(cr, a.stroke);
        cairo_new_sub_path(cr);
        cairo_arc(cr, a.centre.x, a.centre.y, a.radius, a.startDegrees * kRadians,
                  a.endDegrees * kRadians);
        cairo_stroke(cr);
    }
    for (const Circle& c : drawing.circles) {
        SetStroke(cr, c.stroke);
        cairo_new_sub_path(cr);
        cairo_arc(cr, c.centre.x, c.centre.y, c.radius, 0, 2 * M_PI);
        if (c.filled) {
            cairo_fill(cr);
        } else {
            cairo_stroke(cr);
        }
    }
    for (const Solid& s : drawing.solids) {
        cairo_move_to(cr, s.a.x, s.a.y);
        cairo_line_to(cr, s.b.x, s.b.y);
        cairo_line_to(cr, s.c.x, s.c.y);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    for (const Text& t : drawing.texts) {
        cairo_save(cr);
        cairo_translate(cr, t.at.x, t.at.y);
        cairo_rotate(cr, t.angleDegrees * kRadians);
        cairo_scale(cr, 1, -1); // text upright again
        cairo_set_font_size(cr, FontSize(t.height));
        cairo_text_extents_t extents;
        cairo_text_extents(cr, t.text.c_str(), &extents);
        const double shift = t.anchor == Anchor::Left     ? 0
                             : t.anchor == Anchor::Centre ? extents.x_advance / 2
                                                          : extents.x_advance;
        cairo_move_to(cr, -shift, 0);
        cairo_show_text(cr, t.text.c_str());
        cairo_restore(cr);
    }
    cairo_show_page(cr);
    context.reset();
    cairo_surface_finish(surface.get());
    if (const cairo_status_t status = cairo_surface_status(surface.get());
        status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(status));
    }
    return pdf;
}

} // namespace screwjack::drawing
