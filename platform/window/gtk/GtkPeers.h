// The GTK widgets behind the windows of the layer.
#pragma once

#include "platform/window/WindowBackend.h"

std::unique_ptr<CWindowPeer> CreateGtkPeer(CWnd& window, WindowKind kind);

// The style class of the layer's own top-level and popup windows, which the backend's styling
// is limited to.
inline constexpr const char* kWindowStyleClass = "brindle";
