// Icon lists and glyph lookups on the real Material Icons map, placed in a font library folder
// under another name so that the map file is read rather than the built-in table.
#include "extension/TesseraExtension.h"
#include "support/ScratchFolder.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{
class MaterialMapLibrary
{
public:
    MaterialMapLibrary()
    {
        const fs::path source = BRINDLE_MATERIAL_PACKAGE_FONTS;
        fs::create_directory(m_folder.Path() / "Material Map");
        for (const char* name : {"MaterialIcons-Regular.ttf", "MaterialIcons-Regular.ijmap"})
            fs::copy_file(source / name, m_folder.Path() / "Material Map" / name);
    }
    CString Folder() const { return CString::FromUtf8(m_folder.Path().string() + "/"); }

private:
    ScratchFolder m_folder;
};

const MaterialMapLibrary& Library()
{
    static MaterialMapLibrary library;
    return library;
}

void IconFontMapFromFile(benchmark::State& state)
{
    CTesseraExtension object;
    object.SetFontLibraryFolder(Library().Folder(), u"");
    for (auto _ : state)
    {
        CStringArray entries;
        object.GetIconFontMap(u"Material Map", entries);
        benchmark::DoNotOptimize(entries.GetSize());
    }
}
BENCHMARK(IconFontMapFromFile)->Unit(benchmark::kMillisecond);

void IconFontMapFromTable(benchmark::State& state)
{
    CTesseraExtension object;
    for (auto _ : state)
    {
        CStringArray entries;
        object.GetIconFontMap(u"Material Icons", entries);
        benchmark::DoNotOptimize(entries.GetSize());
    }
}
BENCHMARK(IconFontMapFromTable)->Unit(benchmark::kMicrosecond);

// A new object each time, as the icon picker makes one per item drawn: every lookup reads the
// map. "Zoom Out Map" is the last entry, so the whole list is searched.
void IconFontGlyphCold(benchmark::State& state)
{
    for (auto _ : state)
    {
        CTesseraExtension object;
        object.SetFontLibraryFolder(Library().Folder(), u"");
        benchmark::DoNotOptimize(object.GetIconFontGlyph(u"Material Map", u"Zoom Out Map"));
    }
}
BENCHMARK(IconFontGlyphCold)->Unit(benchmark::kMillisecond);

// The preview's repaints: the same object answers from its cache.
void IconFontGlyphCached(benchmark::State& state)
{
    CTesseraExtension object;
    object.SetFontLibraryFolder(Library().Folder(), u"");
    object.GetIconFontGlyph(u"Material Map", u"Zoom Out Map");
    for (auto _ : state)
        benchmark::DoNotOptimize(object.GetIconFontGlyph(u"Material Map", u"Zoom Out Map"));
}
BENCHMARK(IconFontGlyphCached);

void FamilyNameFromFontFile(benchmark::State& state)
{
    CTesseraExtension object;
    object.SetFontLibraryFolder(Library().Folder(), u"");
    for (auto _ : state)
        benchmark::DoNotOptimize(object.GetFamilyName(u"Material Map"));
}
BENCHMARK(FamilyNameFromFontFile)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
