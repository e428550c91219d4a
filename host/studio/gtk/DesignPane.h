// The design view: the design area alone, drawing each listing's sample as the module draws it, or
// over the live page: the page itself as the private server serves it over the site's real files,
// drawn by WebKitGTK under the design area's marks. The live page is the default wherever the site
// folder holds the listings' folders; it is published anew after each edit and follows a drag at
// once by script.
#pragma once

#include "DesignArea.h"

#include "host/studio/BrowserPreview.h"

#include <gtkmm.h>

typedef struct _WebKitWebView WebKitWebView;

class DesignPane : public Gtk::Overlay
{
public:
    DesignPane(StudioPage& page, BrowserPreview& preview);
    ~DesignPane() override;

    DesignArea& Area() { return m_area; }
    // After any change of the page, the selection, the layout or the width shown.
    void Refresh();
    // The switch between the live page and the sample: the live page is shown where it can be.
    void PreferLivePage(bool preferred);
    bool PrefersLivePage() const { return m_preferLive; }
    // What the view shows, for the status line: "Live page, 960 px" or "Sample view"; and in
    // detail, with the address served or why the live page is not shown.
    const std::string& State() const { return m_state; }
    const std::string& Detail() const { return m_detail; }
    // Why the sample is shown though the live page was asked for; empty otherwise.
    const std::string& Hindrance() const { return m_hindrance; }
    sigc::signal<void> signal_state_changed() { return m_stateChanged; }

private:
    static void OnLoadChanged(WebKitWebView* view, int event, DesignPane* pane);
    static int OnLoadFailed(WebKitWebView* view, int event, char* address, GError* error, DesignPane* pane);
    static int OnDecidePolicy(WebKitWebView* view, void* decision, int type, DesignPane* pane);
    static void OnPageProcessEnded(WebKitWebView* view, int reason, DesignPane* pane);
    void MakeWebView();
    void StartWebViewOnceDrawn();
    void GiveUpLivePage(const std::string& why);
    void ShowSample(const std::string& why);
    void ShowLive();
    void SetState(const std::string& state, const std::string& detail);
    // Sizes the view to the page area and the listings, or to the live page when it is taller.
    void FitSize();
    void FollowPlaces();
    void Run(const std::string& script);
    // Reads the page's height once it has drawn a frame, then shows it in place of the sample.
    void AskPageHeightOnceDrawn();
    void Load();
    // Loads the page anew once its folders' states are read, to open them as they were.
    void KeepFolderStatesAndLoad();

    StudioPage& m_page;
    BrowserPreview& m_preview;
    Gtk::Fixed m_holder;
    DesignArea m_area;
    WebKitWebView* m_web = nullptr; // held by m_holder; none until the live page is first shown
    sigc::connection m_webViewStart;
    GCancellable* m_cancel = nullptr;
    bool m_preferLive = true;
    bool m_live = false;
    bool m_loading = false;
    // The web view has drawn a loaded page; until then the sample is drawn over it.
    bool m_drawn = false;
    // Wrappers placed by script since the page loaded.
    bool m_styled = false;
    LivePageAddress m_address;
    // The page's address when the view last loaded it; empty before.
    std::string m_loadedAddress;
    // The page as published into the private folder, and as the view loaded it.
    std::optional<PageDocument> m_published;
    std::optional<PageDocument> m_loaded;
    int m_liveHeight = 0;
    std::string m_folderStates;
    std::string m_state;
    std::string m_detail;
    std::string m_hindrance;
    sigc::signal<void> m_stateChanged;
};
