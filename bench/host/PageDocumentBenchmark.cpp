// Reading a page document of many listings, side by side with writing the same document, which is
// linear: reading must grow as writing does (each checks identifiers once, by hash), not with the
// square of the listings.
#include "host/document/PageDocument.h"

#include <benchmark/benchmark.h>

namespace
{
PageDocument ManyListings(int count)
{
    PageDocument document = PageDocument::New();
    for (int i = 0; i < count; ++i)
        document.listings.push_back({"listing" + std::to_string(i), {0x64, 0x00}});
    return document;
}

void ReadDocument(benchmark::State& state)
{
    const std::string text = FormatPageDocument(ManyListings(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(ParsePageDocument(text).listings.data());
    state.SetComplexityN(state.range(0));
}

void WriteDocument(benchmark::State& state)
{
    const PageDocument document = ManyListings(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatPageDocument(document).data());
    state.SetComplexityN(state.range(0));
}

void FindCaseTwins(benchmark::State& state)
{
    const PageDocument document = ManyListings(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(FindIdentifiersDifferingInCase(document).first);
    state.SetComplexityN(state.range(0));
}
} // namespace

BENCHMARK(WriteDocument)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();
BENCHMARK(ReadDocument)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();
BENCHMARK(FindCaseTwins)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();
