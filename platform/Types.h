// Basic value types shared by the module, the host and the tests.
#pragma once

#include <cstdint>

using WCHAR = char16_t;
using BOOL = std::int32_t;
using UINT = std::uint32_t;
using BYTE = std::uint8_t;
using COLORREF = std::uint32_t; // 0x00BBGGRR

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

struct RECT
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// Opaque handles the host hands in; their drawing and window sides live elsewhere.
using HDC = struct HDC__*;
using HWND = struct HWND__*;
using HINSTANCE = struct HINSTANCE__*;

// Exported across the module boundary (classes whose type identity the host must share).
#define BRINDLE_EXPORT __attribute__((visibility("default")))
