// The GTK widgets behind the windows of the layer.
#pragma once

#include "WindowBackend.h"

std::unique_ptr<CWindowPeer> CreateGtkPeer(CWnd& window, WindowKind kind);
