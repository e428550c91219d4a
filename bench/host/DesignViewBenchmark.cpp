// One full redraw of the studio's design view with 20 listings, each drawn by the module's Draw,
// with their labels and the rulers, on an image surface the size of a large window.
#include "host/studio/DesignView.h"
#include "support/BuildHost.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

namespace
{
void BM_RedrawTwentyListings(benchmark::State& state)
{
    Host host(BuildHostOptions());
    StudioPage page(host, "/nonexistent/bench.brindle");
    // Four rows of five, 300 x 200 each, one of them selected.
    for (int i = 0; i < 20; ++i)
    {
        size_t index = page.AddListing();
        page.MoveListing(index,
                         {20 + (i % 5) * 320, 20 + (i / 5) * 220, 320 + (i % 5) * 320, 220 + (i / 5) * 220});
    }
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
BENCHMARK(BM_RedrawTwentyListings)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
