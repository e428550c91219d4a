// The parsers on the real icon font files, side by side with pugixml and RapidJSON in the same run.
// Every reader starts from text already in memory; none of them includes reading the file.
// Parse and ParseJson take UTF-16 text, so their plain benchmarks exclude the Windows-1252
// conversion (and, for XML, the line-break removal that Load does first); the *FromBytes variants
// include it, starting from the same bytes pugixml and RapidJSON get. XmlLoad is Load as a caller
// sees it, reading the file included.
#include "parse/DocumentText.h"
#include "parse/XmlDocument.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <rapidjson/document.h>

#include <fstream>
#include <iterator>

namespace
{
const std::string kFontAwesomeSvg = BRINDLE_FONTAWESOME_PACKAGE_FONTS "fontawesome-webfont.svg";
const std::string kMaterialSvg = BRINDLE_MATERIAL_PACKAGE_FONTS "MaterialIcons-Regular.svg";
const std::string kMaterialMap = BRINDLE_MATERIAL_PACKAGE_FONTS "MaterialIcons-Regular.ijmap";

std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(file), {});
    if (bytes.empty())
        throw std::runtime_error("cannot read " + path);
    return bytes;
}

// The text Load hands to Parse.
CString XmlText(const std::string& bytes)
{
    return DocumentTextWithoutLineBreaks(bytes);
}

void SetBytesProcessed(benchmark::State& state, const std::string& bytes)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void XmlParse(benchmark::State& state, const std::string& path)
{
    const std::string bytes = ReadBytes(path);
    const CString text = XmlText(bytes);
    for (auto _ : state)
    {
        CXmlDocument document;
        document.Parse(text);
        benchmark::DoNotOptimize(document.m_root.m_listChildren.data());
    }
    SetBytesProcessed(state, bytes);
}

void XmlParseFromBytes(benchmark::State& state, const std::string& path)
{
    const std::string bytes = ReadBytes(path);
    for (auto _ : state)
    {
        CXmlDocument document;
        document.Parse(XmlText(bytes));
        benchmark::DoNotOptimize(document.m_root.m_listChildren.data());
    }
    SetBytesProcessed(state, bytes);
}

// What Load does to the bytes before parsing: Windows-1252 conversion and line-break removal.
void XmlText(benchmark::State& state, const std::string& path)
{
    const std::string bytes = ReadBytes(path);
    for (auto _ : state)
        benchmark::DoNotOptimize(XmlText(bytes));
    SetBytesProcessed(state, bytes);
}

void XmlLoad(benchmark::State& state, const std::string& path)
{
    const std::string bytes = ReadBytes(path);
    const CString strPath = CString::FromUtf8(path);
    for (auto _ : state)
    {
        CXmlDocument document;
        benchmark::DoNotOptimize(document.Load(strPath));
    }
    SetBytesProcessed(state, bytes);
}

void PugixmlLoadBuffer(benchmark::State& state, const std::string& path)
{
    const std::string bytes = ReadBytes(path);
    for (auto _ : state)
    {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(bytes.data(), bytes.size()));
    }
    SetBytesProcessed(state, bytes);
}

void JsonParse(benchmark::State& state, const std::string& path)
{
    const std::string bytes = ReadBytes(path);
    const CString text(DocumentText(bytes));
    for (auto _ : state)
    {
        CXmlDocument document;
        benchmark::DoNotOptimize(document.ParseJson(text));
    }
    SetBytesProcessed(state, bytes);
}

void JsonParseFromBytes(benchmark::State& state, const std::string& path)
{
    const std::string bytes = ReadBytes(path);
    for (auto _ : state)
    {
        CXmlDocument document;
        benchmark::DoNotOptimize(document.ParseJson(DocumentText(bytes)));
    }
    SetBytesProcessed(state, bytes);
}

void RapidJsonParse(benchmark::State& state, const std::string& path)
{
    const std::string bytes = ReadBytes(path);
    for (auto _ : state)
    {
        rapidjson::Document document;
        document.Parse(bytes.c_str(), bytes.size());
        benchmark::DoNotOptimize(document.HasParseError());
    }
    SetBytesProcessed(state, bytes);
}
} // namespace

BENCHMARK_CAPTURE(XmlParse, FontAwesome, kFontAwesomeSvg);
BENCHMARK_CAPTURE(XmlParseFromBytes, FontAwesome, kFontAwesomeSvg);
BENCHMARK_CAPTURE(XmlText, FontAwesome, kFontAwesomeSvg);
BENCHMARK_CAPTURE(XmlLoad, FontAwesome, kFontAwesomeSvg);
BENCHMARK_CAPTURE(PugixmlLoadBuffer, FontAwesome, kFontAwesomeSvg);
BENCHMARK_CAPTURE(XmlParse, MaterialIcons, kMaterialSvg);
BENCHMARK_CAPTURE(XmlParseFromBytes, MaterialIcons, kMaterialSvg);
BENCHMARK_CAPTURE(PugixmlLoadBuffer, MaterialIcons, kMaterialSvg);
BENCHMARK_CAPTURE(JsonParse, MaterialIconMap, kMaterialMap);
BENCHMARK_CAPTURE(JsonParseFromBytes, MaterialIconMap, kMaterialMap);
BENCHMARK_CAPTURE(RapidJsonParse, MaterialIconMap, kMaterialMap);

BENCHMARK_MAIN();
