// What the commands draw, through the drawing library beside the command (DrawingLibrary.cpp is that
// library's side): the same functions as PreviewImage.h and IconFontFiles.h, and the window toolkit.
#pragma once

#include "host/drawing/IconFontFiles.h"
#include "host/drawing/PreviewImage.h"

#include "platform/window/WindowBackend.h"

#include <memory>

// The toolkit's backend, installed for as long as it lives, for the module's property sheet; null
// when no display can be opened. The window layer is one library for the command and the module.
std::unique_ptr<CWindowBackend> OpenToolkitBackend();
