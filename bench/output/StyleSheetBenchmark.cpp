// GetCSS on the default settings against the floor of its work: FreeType opening the Font Awesome
// face and decomposing the outline of one icon, once for each of the two icons (every icon loads its
// font anew).
#include "extension/TesseraExtension.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace
{
const std::string kFontAwesomeFolder = BRINDLE_FONTAWESOME_PACKAGE_FONTS;

CTesseraExtension DefaultObject()
{
    CTesseraExtension object;
    object.SetFontLibraryFolder(u"", CString::FromUtf8(kFontAwesomeFolder));
    return object;
}

int CountPoint(const FT_Vector*, void* user)
{
    ++*static_cast<int*>(user);
    return 0;
}
int CountConic(const FT_Vector*, const FT_Vector*, void* user)
{
    ++*static_cast<int*>(user);
    return 0;
}
int CountCubic(const FT_Vector*, const FT_Vector*, const FT_Vector*, void* user)
{
    ++*static_cast<int*>(user);
    return 0;
}

// Opens the face and walks the outline of the character; the number of segments.
int DecomposeIcon(FT_ULong character)
{
    static const FT_Outline_Funcs callbacks = {&CountPoint, &CountPoint, &CountConic, &CountCubic, 0, 0};
    FT_Library library;
    FT_Face face;
    int segments = 0;
    FT_Init_FreeType(&library);
    if (FT_New_Face(library, (kFontAwesomeFolder + "fontawesome-webfont.ttf").c_str(), 0, &face) == 0)
    {
        if (FT_Load_Glyph(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE) == 0)
            FT_Outline_Decompose(&face->glyph->outline, &callbacks, &segments);
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return segments;
}

int Floor()
{
    return DecomposeIcon(0xF15B) + DecomposeIcon(0xF07B); // file, folder
}

void BM_GetCSS(benchmark::State& state)
{
    CTesseraExtension object = DefaultObject();
    for (auto _ : state)
        benchmark::DoNotOptimize(object.GetCSS());
}
BENCHMARK(BM_GetCSS)->Unit(benchmark::kMicrosecond);

void BM_FreeTypeFloor(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Floor());
}
BENCHMARK(BM_FreeTypeFloor)->Unit(benchmark::kMicrosecond);

// Both in each iteration, so the ratio compares runs under the same machine load.
void BM_GetCSSOverFloor(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    CTesseraExtension object = DefaultObject();
    Clock::duration css{}, floor{};
    for (auto _ : state)
    {
        auto start = Clock::now();
        benchmark::DoNotOptimize(object.GetCSS());
        auto middle = Clock::now();
        benchmark::DoNotOptimize(Floor());
        css += middle - start;
        floor += Clock::now() - middle;
    }
    state.counters["css_over_floor"] =
        std::chrono::duration<double>(css).count() / std::chrono::duration<double>(floor).count();
}
BENCHMARK(BM_GetCSSOverFloor)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
