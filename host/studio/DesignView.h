// Painting the design view: the rulers and the page area of the layout shown, each listing drawn by
// its object at its frame, a light outline around every listing, the host's label with its
// identifier and folder, and the selection frame with its handles.
#pragma once

#include "DesignInteraction.h"

typedef struct _cairo cairo_t;

// The colour of the page behind the listings.
constexpr COLORREF kPageColor = 0xFFFFFF;

// Paints on `cr` in view coordinates (the page area starts at kPageOrigin); `dpi` is the screen's.
// Over the live page, which reaches down to `livePageBottom` (view coordinates), the page area and
// the listings are the page's own: only what lies around it and the marks over it are painted.
void PaintDesignView(StudioPage& page, const DesignInteraction& interaction, cairo_t* cr, int dpi,
                     bool showLabels, std::optional<int> livePageBottom = std::nullopt);

// A listing's label: "ID · FOLDER".
CString ListingLabel(HostedListing& listing);
