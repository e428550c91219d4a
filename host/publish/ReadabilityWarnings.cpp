/*
 * Measures a listing's text colours and line heights against fixed minimums and words a warning
 * with a passing value for each shortfall. Contrast comes from the relative luminance of two
 * colours; a failing colour is converted to hue, saturation and lightness, and its lightness is
 * moved in small steps until the contrast suffices. Line heights are read from the object itself,
 * which is switched through the breakpoints, so its sizes are saved first and put back afterwards.
 * The same colour search adjusts the colours of a new listing.
 */
#include "ReadabilityWarnings.h"

#include "extension/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
constexpr COLORREF kWhitePage = 0xFFFFFF;

struct Rgb
{
    double red, green, blue; // 0 to 1
};

// Red is the lowest byte of a COLORREF, so 0x0000FF is pure red; ToColour and ColourText rely on
// the same order.
Rgb ToRgb(COLORREF colour)
{
    return {(colour & 0xFF) / 255.0, (colour >> 8 & 0xFF) / 255.0, (colour >> 16 & 0xFF) / 255.0};
}

COLORREF ToColour(const Rgb& rgb)
{
    // Clamped because the conversion through Hsl can land a hair outside 0 to 1, and rounded
    // because cutting off would let a channel drift down by one.
    auto byte = [](double value) { return COLORREF(std::lround(std::clamp(value, 0.0, 1.0) * 255)); };
    return byte(rgb.red) | byte(rgb.green) << 8 | byte(rgb.blue) << 16;
}

double RelativeLuminance(COLORREF colour)
{
    // Undoes the sRGB transfer curve, as the weights below hold for linear light. They add up to
    // 1, so black gives 0 and white 1.
    auto linear = [](double channel)
    { return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4); };
    Rgb rgb = ToRgb(colour);
    return 0.2126 * linear(rgb.red) + 0.7152 * linear(rgb.green) + 0.0722 * linear(rgb.blue);
}

struct Hsl
{
    double hue, saturation, lightness; // hue in turns, all 0 to 1
};

Hsl ToHsl(const Rgb& rgb)
{
    double high = std::max({rgb.red, rgb.green, rgb.blue});
    double low = std::min({rgb.red, rgb.green, rgb.blue});
    Hsl hsl{0, 0, (high + low) / 2};
    double span = high - low;
    // Greys have no hue, and returning here also keeps the divisions below from a zero divisor: a
    // lightness of 0 or 1 occurs only when the channels are equal.
    if (span == 0)
        return hsl;
    hsl.saturation = span / (1 - std::fabs(2 * hsl.lightness - 1));
    // The added 6 keeps the value positive before it wraps. Magenta (1, 0, 1) gives -1 + 6 = 5, so
    // a hue of 5/6; pure red gives 6, which wraps to 0.
    if (high == rgb.red)
        hsl.hue = std::fmod((rgb.green - rgb.blue) / span + 6, 6) / 6;
    else if (high == rgb.green)
        hsl.hue = ((rgb.blue - rgb.red) / span + 2) / 6;
    else
        hsl.hue = ((rgb.red - rgb.green) / span + 4) / 6;
    return hsl;
}

// Inverse of ToHsl: chroma is the span between the highest and lowest channel, second the middle
// channel and base the amount added to all three. Hue 1/3, saturation 1 and lightness 0.25 give
// chroma 0.5, sector 2, second 0 and base 0, so the dark green (0, 0.5, 0).
Rgb ToRgb(const Hsl& hsl)
{
    double chroma = (1 - std::fabs(2 * hsl.lightness - 1)) * hsl.saturation;
    double sector = hsl.hue * 6;
    double second = chroma * (1 - std::fabs(std::fmod(sector, 2) - 1));
    double base = hsl.lightness - chroma / 2;
    Rgb rgb{};
    // The remainder sends a hue of exactly 1 back to the red sector.
    switch (int(sector) % 6)
    {
    case 0:
        rgb = {chroma, second, 0};
        break;
    case 1:
        rgb = {second, chroma, 0};
        break;
    case 2:
        rgb = {0, chroma, second};
        break;
    case 3:
        rgb = {0, second, chroma};
        break;
    case 4:
        rgb = {second, 0, chroma};
        break;
    default:
        rgb = {chroma, 0, second};
    }
    return {rgb.red + base, rgb.green + base, rgb.blue + base};
}

std::string ColourText(COLORREF colour)
{
    // Holds the sign, six digits and the closing zero exactly, which is why each channel is masked
    // to one byte. 0x336699 prints as #996633.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
    return text;
}

// Cut to two decimals, not rounded, so a ratio just below the minimum never reads as the minimum.
std::string RatioText(double ratio)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2f:1", std::floor(ratio * 100) / 100);
    return text;
}

// The member must have an entry in g_Settings, since the search result is dereferenced directly.
template <typename Member> std::string SettingName(Member member)
{
    return std::string(std::find_if(std::begin(g_Settings), std::end(g_Settings),
                                    [&](const SettingInfo& setting)
                                    { return setting.member == SettingMember(member); })
                           ->hostName);
}

// Adds nothing when the contrast reaches the minimum. Grey #999999 on white has a ratio of about
// 2.849, reported as 2.84:1. The message spells out 4.5:1 as text, so it has to change together
// with kMinimumTextContrast.
void CheckContrast(std::vector<std::string>& warnings, const std::string& id,
                   COLORREF CTesseraExtension::*member, const CTesseraExtension& object)
{
    const bool onPage = object.m_clrBackground == CLR_NONE;
    const COLORREF background = onPage ? kWhitePage : object.m_clrBackground;
    const COLORREF colour = object.*member;
    const double ratio = ContrastRatio(colour, background);
    if (ratio >= kMinimumTextContrast)
        return;
    const std::string name = SettingName(member);
    warnings.push_back(
        "listing '" + id + "': " + name + " " + ColourText(colour) + " has a contrast of " +
        RatioText(ratio) + " against " +
        (onPage ? "the white page (background-color none)" : "background-color " + ColourText(background)) +
        ", below the 4.5:1 text needs; " + name + "=" +
        ColourText(ReadableColour(colour, background, kMinimumTextContrast)) + " would pass");
}

// layout is a phrase set into the sentence, such as "in the base layout". A height of exactly 24
// passes.
void CheckLineHeight(std::vector<std::string>& warnings, const std::string& id, int lineHeight,
                     const std::string& layout)
{
    if (lineHeight >= kMinimumTargetHeight)
        return;
    const std::string name = SettingName(&CTesseraExtension::m_nLineHeight);
    warnings.push_back("listing '" + id + "': " + name + " " + std::to_string(lineHeight) + " " + layout +
                       " makes link targets " + std::to_string(lineHeight) + " px tall, below the " +
                       std::to_string(kMinimumTargetHeight) + " px they need; " + name + "=" +
                       std::to_string(kMinimumTargetHeight) + " would pass");
}
} // namespace

// The order of the arguments does not matter. Black and white give 1.05 / 0.05 = 21, equal colours
// give 1, and the 0.05 keeps the divisor above zero.
double ContrastRatio(COLORREF first, COLORREF second)
{
    double lighter = RelativeLuminance(first), darker = RelativeLuminance(second);
    if (lighter < darker)
        std::swap(lighter, darker);
    return (lighter + 0.05) / (darker + 0.05);
}

// A colour that already passes comes back unchanged. The contrasts of black and of white against
// one background multiply to 21, so the better one is at least about 4.58 and a minimum of 4.5 can
// be reached. A minimum of 7 may not be: the search then ends at black or white.
COLORREF ReadableColour(COLORREF colour, COLORREF background, double minimum)
{
    // Toward black or toward white, whichever stands further from the background.
    const double direction =
        ContrastRatio(0x000000, background) >= ContrastRatio(0xFFFFFF, background) ? -1 : 1;
    Hsl hsl = ToHsl(ToRgb(colour));
    COLORREF candidate = colour;
    // Steps of 1/512 are finer than one byte level, and 513 of them cross the whole range.
    // Lightness is carried on unrounded while the rounded candidate is measured, so the returned
    // bytes are the ones that passed.
    for (int step = 0; step <= 512 && ContrastRatio(candidate, background) < minimum; ++step)
    {
        hsl.lightness = std::clamp(hsl.lightness + direction / 512, 0.0, 1.0);
        candidate = ToColour(ToRgb(hsl));
    }
    return candidate;
}

std::vector<std::string> ReadabilityWarnings(const std::string& id, CTesseraExtension& object,
                                             const std::vector<PageBreakpoint>& breakpoints)
{
    std::vector<std::string> warnings;
    CheckContrast(warnings, id, &CTesseraExtension::m_clrFolder, object);
    CheckContrast(warnings, id, &CTesseraExtension::m_clrFile, object);

    const BreakpointSizes sizes = GetBreakpointSizes(object);
    CheckLineHeight(warnings, id, object.m_nLineHeight, "in the base layout");
    for (const PageBreakpoint& breakpoint : breakpoints)
    {
        // A breakpoint without recorded sizes uses the base layout's, as its style sheet does.
        object.LoadBreakpointData(breakpoint.index, 0);
        CheckLineHeight(warnings, id, object.m_nLineHeight,
                        "at breakpoint " + std::to_string(breakpoint.index) + " (max-width " +
                            std::to_string(breakpoint.maxWidth) + " px)");
        // Put back before the next breakpoint loads, or one without sizes of its own would take
        // those of its predecessor. With a base height of 30, 18 at the first breakpoint and none
        // at the second, the second is measured as 30.
        SetBreakpointSizes(object, sizes);
    }
    // The sizes are set after this load so that the caller's values have the last word.
    object.LoadBreakpointData(kBaseLayout, 0);
    SetBreakpointSizes(object, sizes);
    return warnings;
}

void GiveReadableColours(CTesseraExtension& object)
{
    // On a mid grey such as #808080 black reaches only about 5.3, so the folder colour ends at
    // black, short of its minimum, while the file colour still reaches 4.5.
    const COLORREF background = object.m_clrBackground == CLR_NONE ? kWhitePage : object.m_clrBackground;
    object.m_clrFolder = ReadableColour(object.m_clrFolder, background, kNewFolderContrast);
    object.m_clrFile = ReadableColour(object.m_clrFile, background, kMinimumTextContrast);
}
