// A repaint of the studio's design view, the size of a large window at the page's top, on pages of
// 20, 200 and 2,000 listings: each listing drawn by the module's Draw, with labels and the rulers.
// The 20-listing page is the anchor: a repaint of the larger pages draws the same listings, those
// inside the window, and should take about as long (within one 16 ms frame at 2,000).
#include "host/document/DocumentFile.h"
#include "host/studio/DesignView.h"
#include "support/BuildHost.h"
#include "support/ScratchFolder.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

namespace
{
// Rows of five, 300 x 200 each, 20 px apart; written as a document, since adding them one by one
// in the studio would take an undo step (and a new object for every listing) each.
std::string PageOfListings(Host& host, const std::string& path, int count)
{
    PageDocument document = PageDocument::New();
    const std::vector<BYTE> record = host.Open("listing", nullptr, path)->Store();
    for (int i = 0; i < count; ++i)
    {
        const int left = 20 + (i % 5) * 320, top = 20 + (i / 5) * 220;
        document.listings.push_back(
            {"listing" + std::to_string(i + 1), record, ListingPlace{left, top, left + 300, top + 200}});
    }
    SaveNewPageDocument(path, document);
    return path;
}

void BM_RepaintDesignView(benchmark::State& state)
{
    ScratchFolder folder;
    Host host(BuildHostOptions());
    StudioPage page(host, PageOfListings(host, (folder.Path() / "bench.brindle").string(),
                                         static_cast<int>(state.range(0))));
    page.Select(0);
    DesignInteraction interaction(page);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1620, 900);
    for (auto _ : state)
    {
        cairo_t* cr = cairo_create(surface);
        PaintDesignView(page, interaction, cr, 96, true);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_RepaintDesignView)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
