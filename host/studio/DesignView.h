// Painting the design view: the page, each listing drawn by its object at its frame, a light
// outline around every listing and the selection frame with its handles.
#pragma once

#include "DesignInteraction.h"

typedef struct _cairo cairo_t;

// The colour of the page behind the listings.
constexpr COLORREF kPageColor = 0xFFFFFF;

// Paints on `cr` in view coordinates, which are the listings' places; `dpi` is the screen's.
void PaintDesignView(StudioPage& page, const DesignInteraction& interaction, cairo_t* cr, int dpi);
