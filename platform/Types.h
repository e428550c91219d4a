// Basic value types shared by the module, the host and the tests.
#pragma once

#include <cstdint>

using WCHAR = char16_t;
using BOOL = std::int32_t;
using UINT = std::uint32_t;
using BYTE = std::uint8_t;
using COLORREF = std::uint32_t; // 0x00BBGGRR
// The colour value that stands for no colour (as a background: none is painted).
constexpr COLORREF CLR_NONE = 0xFFFFFFFF;

// Macros, as GLib defines them too: either header may come first, and the guards keep one definition.
#ifndef FALSE
#define FALSE 0
#endif
#ifndef TRUE
#define TRUE 1
#endif

struct RECT
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

struct POINT
{
    std::int32_t x = 0;
    std::int32_t y = 0;
};

struct SIZE
{
    std::int32_t cx = 0;
    std::int32_t cy = 0;
};

// The device context the host draws with (platform/DeviceContext.h).
class CDC;
using HDC = CDC*;
// Opaque handles the host hands in; their window sides live elsewhere.
using HWND = struct HWND__*;
using HINSTANCE = struct HINSTANCE__*;

// Exported across the module boundary (classes whose type identity the host must share).
#define BRINDLE_EXPORT __attribute__((visibility("default")))
