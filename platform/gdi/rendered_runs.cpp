// The images of the text runs drawn last; see rendered_runs.h.
#include "platform/gdi/rendered_runs.h"

#include <list>
#include <unordered_map>
#include <unordered_set>

namespace platform::gdi {
namespace {

// Room round the ink Pango reports, for hinting and the edges of
// antialiased glyphs.
constexpr int kPad = 4;
// The images kept, at most this many pixels in all (4 MiB).
constexpr long long kKeptPixels = 1 << 20;
// The runs drawn once that are remembered, waiting to be drawn again.
constexpr size_t kRemembered = 4096;

class RenderedRuns {
public:
    const RenderedRun* For(const FontFace* face, const std::string& utf8, COLORREF colour, PangoLayout* layout) {
        Key key{face, colour, utf8};
        auto found = index_.find(key);
        if (found != index_.end()) {
            order_.splice(order_.begin(), order_, found->second);
            return &found->second->second;
        }
        if (seenOnce_.insert(key).second) {
            if (seenOnce_.size() > kRemembered) seenOnce_ = {std::move(key)};
            return nullptr;
        }
        seenOnce_.erase(key);
        RenderedRun run = DrawRunImage(colour, pango_layout_get_line_readonly(layout, 0));
        long long pixels = Pixels(run);
        if (pixels > kKeptPixels / 4) return Keep(run);  // too large to be worth keeping
        while (!order_.empty() && kept_ + pixels > kKeptPixels) Forget();
        kept_ += pixels;
        order_.emplace_front(key, run);
        index_.emplace(std::move(key), order_.begin());
        return &order_.front().second;
    }

private:
    struct Key {
        const FontFace* face;
        COLORREF colour;
        std::string utf8;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<std::string>()(k.utf8) ^ (std::hash<const void*>()(k.face) << 1) ^
                   (std::hash<COLORREF>()(k.colour) << 2);
        }
    };

    static long long Pixels(const RenderedRun& run) {
        if (!run.image) return 0;
        return static_cast<long long>(cairo_image_surface_get_width(run.image)) *
               cairo_image_surface_get_height(run.image);
    }

    // An image not kept lives until the next run is asked for.
    const RenderedRun* Keep(RenderedRun run) {
        if (unkept_.image) cairo_surface_destroy(unkept_.image);
        unkept_ = run;
        return &unkept_;
    }

    void Forget() {
        auto& oldest = order_.back();
        kept_ -= Pixels(oldest.second);
        if (oldest.second.image) cairo_surface_destroy(oldest.second.image);
        index_.erase(oldest.first);
        order_.pop_back();
    }

    std::list<std::pair<Key, RenderedRun>> order_;  // most recently drawn first
    std::unordered_map<Key, std::list<std::pair<Key, RenderedRun>>::iterator, KeyHash> index_;
    std::unordered_set<Key, KeyHash> seenOnce_;
    long long kept_ = 0;
    RenderedRun unkept_;
};

}  // namespace

RenderedRun DrawRunImage(COLORREF colour, PangoLayoutLine* line) {
    PangoRectangle ink, logical;
    pango_layout_line_get_pixel_extents(line, &ink, &logical);
    RenderedRun run;
    if (ink.width <= 0 || ink.height <= 0) return run;
    run.originX = kPad - ink.x;
    run.originY = kPad - ink.y;
    run.image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ink.width + 2 * kPad, ink.height + 2 * kPad);
    cairo_t* cr = cairo_create(run.image);
    // As a DC's context draws: shapes unsmoothed, glyphs as the fonts say.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cr, GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0);
    cairo_move_to(cr, run.originX, run.originY);
    pango_cairo_show_layout_line(cr, line);
    cairo_destroy(cr);
    cairo_surface_flush(run.image);
    return run;
}

const RenderedRun* RenderedRunOf(const FontFace* face, const std::string& utf8, COLORREF colour,
                                 PangoLayout* layout) {
    static auto* runs = new RenderedRuns();
    return runs->For(face, utf8, colour, layout);
}

}  // namespace platform::gdi
