#include "movie/raster/CoverageFill.h"

#include "movie/geometry/Contours.h"
#include "movie/geometry/ShapeGeometry.h"
#include "movie/raster/PixelRuns.h"
#include "movie/raster/SpanFiller.h"

#include <algorithm>
#include <climits>

namespace quirven::movie {

namespace {

QTransform onSurface(const Surface& surface, const QTransform& transform)
{
    return transform * QTransform::fromTranslate(-surface.origin.x(), -surface.origin.y());
}

// A surface's rows, found once per fill: QImage::scanLine() checks for
// sharing on every call, and a fill asks for a row per run.
struct Rows {
    explicit Rows(const Surface& surface)
        : bits(surface.image->bits()), stride(surface.image->bytesPerLine()), height(surface.image->height())
    {
    }
    uint32_t* operator[](int y) const { return reinterpret_cast<uint32_t*>(bits + y * stride); }

    uchar* bits;
    qsizetype stride;
    int height;
};

// Asks for the pixels a run two rows further down will most likely blend
// over: a frame's rows lie far apart in memory, and waiting for each one
// was a large part of filling small shapes.
inline void prefetchBelow(const Rows& rows, const CoverageRasteriser::Run& run)
{
    const int y = run.y + 2;
    if (y >= rows.height)
        return;
    const char* from = reinterpret_cast<const char*>(rows[y] + run.x0);
    const char* to = reinterpret_cast<const char*>(rows[y] + run.x1);
    for (; from < to; from += 64)
        __builtin_prefetch(from, 1);
}

} // namespace

bool CoverageFill::writable(const Surface& surface)
{
    // Written behind Qt's back: only premultiplied pixels of our own.
    return surface.image && !surface.image->isNull()
        && surface.image->format() == QImage::Format_ARGB32_Premultiplied && surface.image->isDetached();
}

bool CoverageFill::fillAreas(const Surface& surface, const ShapeLayer& layer, const QTransform& transform,
                             const std::vector<const Paint*>& paints)
{
    if (!writable(surface) || paints.size() != layer.fills.size())
        return false;
    for (const Paint* paint : paints)
        if (!paint->paintsNothing() && !SpanFiller::canFill(*paint))
            return false;
    fillers_.clear();
    for (const Paint* paint : paints)
        fillers_.emplace_back(*paint, transform);
    QTransform toSurface = onSurface(surface, transform);
    if (!rasteriser_.start(layer, toSurface, surface.image->rect()))
        return false;
    const int width = surface.image->width();
    if (sums_.size() < size_t(width)) {
        sums_.assign(size_t(width), 0);
        shares_.assign(size_t(width), 0);
        room_.assign(size_t(width), 255);
    }
    struct Sink {
        const Rows rows;
        const std::vector<SpanFiller>& fillers;
        uint32_t* sums;
        const QPoint origin;
        int lo = INT_MAX, hi = 0;
        void operator()(const CoverageRasteriser::Run& run)
        {
            const SpanFiller& filler = fillers[run.style - 1u];
            if (!filler.valid())
                return;
            // Fillers work in device pixels, the surface's rows start at its origin.
            const int dx = origin.x(), dy = origin.y();
            prefetchBelow(rows, run);
            if (!run.shared) {
                filler.fill(rows[run.y] - dx, run.y + dy, run.x0 + dx, run.x1 + dx, run.coverage);
                return;
            }
            // A style gets what the styles above it left of each pixel:
            // areas that meet share it out, an area on top hides the one below.
            const int n = run.x1 - run.x0;
            uint8_t* share = shares + run.x0;
            uint8_t* left = room + run.x0;
            for (int k = 0; k < n; ++k) {
                share[k] = std::min(run.coverage[k], left[k]);
                left[k] = uint8_t(left[k] - share[k]);
            }
            filler.accumulate(sums - dx, run.y + dy, run.x0 + dx, run.x1 + dx, share);
            lo = std::min(lo, run.x0);
            hi = std::max(hi, run.x1);
        }
        void endRow(int y)
        {
            if (lo < hi) {
                laySums(rows[y], sums, lo, hi);
                std::fill(room + lo, room + hi, uint8_t(255));
            }
            lo = INT_MAX;
            hi = 0;
        }
        uint8_t* shares;
        uint8_t* room;
    } sink{Rows(surface), fillers_, sums_.data(), surface.origin, INT_MAX, 0, shares_.data(), room_.data()};
    rasteriser_.finish(FillRule::EvenOdd, sink);
    return true;
}

bool CoverageFill::fillOutline(const Surface& surface, const LineOutline& outline, const QTransform& transform,
                               const Paint& paint)
{
    if (paint.paintsNothing())
        return true;
    if (!writable(surface) || !SpanFiller::canFill(paint))
        return false;
    SpanFiller filler(paint, transform);
    if (!filler.valid())
        return true; // a gradient squashed flat covers nothing
    if (!rasteriser_.start(outline, onSurface(surface, transform), surface.image->rect()))
        return false;
    const int dx = surface.origin.x(), dy = surface.origin.y();
    const Rows rows(surface);
    rasteriser_.forEachRun(FillRule::NonZero, [&](const CoverageRasteriser::Run& run) {
        prefetchBelow(rows, run);
        filler.fill(rows[run.y] - dx, run.y + dy, run.x0 + dx, run.x1 + dx, run.coverage);
    });
    return true;
}

void CoverageFill::maskOnto(const Surface& surface, const Surface& layer, const ClipArea& clip)
{
    if (!writable(surface) || !layer.image || layer.image->isNull())
        return;
    const QPoint shift = layer.origin - surface.origin; // the layer's top-left on the surface
    const QRect area = surface.image->rect() & QRect(shift, layer.image->size());
    if (area.isEmpty() || !rasteriser_.start(clip, onSurface(surface, QTransform()), area))
        return;
    const Rows rows(surface);
    rasteriser_.forEachRun(FillRule::NonZero, [&](const CoverageRasteriser::Run& run) {
        const auto* from = reinterpret_cast<const uint32_t*>(layer.image->constScanLine(run.y - shift.y()));
        blendOver(rows[run.y] + run.x0, from + (run.x0 - shift.x()), run.coverage, run.x1 - run.x0);
    });
}

} // namespace quirven::movie
