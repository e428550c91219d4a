#include "DesignPane.h"

#include "host/studio/LivePage.h"

#include <exception>
#include <webkit2/webkit2.h>

DesignPane::DesignPane(StudioPage& page, BrowserPreview& preview)
    : m_page(page), m_preview(preview), m_area(page), m_cancel(g_cancellable_new())
{
    add(m_holder);
    add_overlay(m_area);
    m_area.signal_dragging().connect(
        [this](size_t index, RECT frame)
        {
            if (m_live && !m_loading)
            {
                Run(PlaceWrapperScript(m_page.Listing(index).Id(), frame));
                m_styled = true;
            }
        });
    m_area.signal_page_scroll().connect(
        [this](POINT point, int dx, int dy)
        {
            if (m_live && !m_loading)
                Run(ScrollBoxScript(point, dx, dy));
        });
    m_area.signal_page_click().connect(
        [this](POINT point)
        {
            if (m_live && !m_loading)
                Run(ClickFolderScript(point));
        });
}

DesignPane::~DesignPane()
{
    m_webViewStart.disconnect();
    g_cancellable_cancel(m_cancel);
    if (m_web)
        g_signal_handlers_disconnect_by_data(m_web, this);
    g_object_unref(m_cancel);
}

// Made when the live page is first shown: a studio that shows only samples starts no web engine.
void DesignPane::MakeWebView()
{
    // An ephemeral context keeps no cookies, cache or storage on disk (an ephemeral view of the
    // default context still makes the default's folders), so the studio leaves nothing behind in
    // the user's folders.
    WebKitWebContext* context = webkit_web_context_new_ephemeral();
    // The page runs the site's PHP output and scripts: its process is kept in WebKit's sandbox
    // (bubblewrap), away from the user's files.
    webkit_web_context_set_sandbox_enabled(context, true);
    // One local page shown again and again: no page cache or back-forward memory is needed.
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    m_web = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
    g_object_unref(context);
    gtk_widget_set_can_focus(GTK_WIDGET(m_web), false);
    g_signal_connect(m_web, "load-changed", G_CALLBACK(OnLoadChanged), this);
    g_signal_connect(m_web, "load-failed", G_CALLBACK(OnLoadFailed), this);
    g_signal_connect(m_web, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
    g_signal_connect(m_web, "web-process-terminated", G_CALLBACK(OnPageProcessEnded), this);
    // A fixed container gives the view exactly the size asked for: the window's width shown, not
    // the width of the page's content.
    m_holder.put(*Gtk::manage(Glib::wrap(GTK_WIDGET(m_web))), kPageOrigin.x, kPageOrigin.y);
}

// Publishing the page privately and starting the web engine take a fifth of a second or more: the
// window first draws the samples, and the live page follows from the main loop once it has.
void DesignPane::StartWebViewOnceDrawn()
{
    FitSize();
    SetState("Live page, loading", "The sample is shown until the live page has loaded");
    if (m_webViewStart.connected())
        return;
    m_webViewStart = m_area.signal_draw().connect(
        [this](const Cairo::RefPtr<Cairo::Context>&)
        {
            m_webViewStart.disconnect();
            m_webViewStart = Glib::signal_idle().connect(
                [this]
                {
                    if (m_preferLive && !WhyNotLive(m_page))
                        MakeWebView();
                    Refresh();
                    return false;
                });
            return false;
        },
        false);
}

void DesignPane::PreferLivePage(bool preferred)
{
    if (preferred == m_preferLive)
        return;
    m_preferLive = preferred;
    Refresh();
}

void DesignPane::Refresh()
{
    if (!m_preferLive)
        return ShowSample("");
    if (std::optional<std::string> why = WhyNotLive(m_page))
        return ShowSample(*why);
    if (!m_web)
        return StartWebViewOnceDrawn();
    try
    {
        if (m_published != m_page.Document())
        {
            m_address = m_preview.PublishQuietly(m_page);
            m_published = m_page.Document();
        }
    }
    catch (const std::exception& fault)
    {
        m_published.reset();
        return ShowSample(std::string("the live page could not be published: ") + fault.what());
    }
    ShowLive();
}

void DesignPane::ShowSample(const std::string& why)
{
    m_live = false;
    m_area.PaintOverLivePage(std::nullopt);
    if (m_web)
        gtk_widget_hide(GTK_WIDGET(m_web));
    FitSize();
    m_hindrance = why;
    SetState("Sample view",
             why.empty() ? "Each listing's sample, as the module draws it" : "Sample view: " + why);
}

void DesignPane::ShowLive()
{
    m_live = true;
    m_hindrance.clear();
    gtk_widget_show(GTK_WIDGET(m_web));
    FitSize();
    if (m_loading)
        return; // the page follows once loaded
    if (!m_loaded || m_loadedAddress != m_address.page || !DifferInPlacesOnly(*m_loaded, *m_published))
    {
        m_loaded = m_published;
        m_loading = true;
        m_styled = false;
        SetState("Live page, loading",
                 m_drawn ? "Loading " + m_address.page
                         : "The sample is shown until the page at " + m_address.page + " has loaded");
        if (m_loadedAddress.empty())
            Load();
        else
            KeepFolderStatesAndLoad();
        return;
    }
    FollowPlaces();
    SetState("Live page, " + std::to_string(m_page.PageWidth()) + " px",
             "The page as served at " + m_address.page + " to a window " +
                 std::to_string(m_page.PageWidth()) + " px wide");
}

// The loaded page's style sheet places the listings as the document stood when it loaded; after
// moves since then, each wrapper is placed by script where the document now has it.
void DesignPane::FollowPlaces()
{
    if (*m_loaded == m_page.Document() && !m_styled)
        return;
    std::string script;
    for (size_t index = 0; index < m_page.ListingCount(); ++index)
        script += PlaceWrapperScript(m_page.Listing(index).Id(), m_page.Place(index));
    Run(script);
    m_styled = true;
}

void DesignPane::FitSize()
{
    m_area.Refresh();
    int width = 0, height = 0;
    m_area.get_size_request(width, height);
    if (m_live)
        height = std::max(height, m_liveHeight + kPageOrigin.y);
    m_area.set_size_request(width, height);
    m_holder.set_size_request(width, height);
    if (m_web)
        gtk_widget_set_size_request(GTK_WIDGET(m_web), m_page.PageWidth(), height - kPageOrigin.y);
    // Below the page the view is the page's colour, wherever the window makes it taller. Until the
    // web view has drawn its first page the sample covers it, so the view is never empty.
    if (m_live && m_drawn)
        m_area.PaintOverLivePage(height);
}

void DesignPane::SetState(const std::string& state, const std::string& detail)
{
    if (state == m_state && detail == m_detail)
        return;
    m_state = state;
    m_detail = detail;
    m_stateChanged.emit();
}

void DesignPane::Run(const std::string& script)
{
    webkit_web_view_evaluate_javascript(m_web, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
                                        nullptr);
}

// A new load paints over the old page only once it has drawn, so the view does not flash.
void DesignPane::Load()
{
    // The server lets in only its owner: the first load of a server's page goes by the address
    // with the key, whose answer keeps it as a cookie and leads on to the page.
    const bool keyKept = m_loadedAddress == m_address.page;
    m_loadedAddress = m_address.page;
    webkit_web_view_load_uri(m_web, (keyKept ? m_address.page : m_address.keyed).c_str());
}

void DesignPane::KeepFolderStatesAndLoad()
{
    webkit_web_view_evaluate_javascript(
        m_web, kFolderStatesScript, -1, nullptr, nullptr, m_cancel,
        [](GObject* view, GAsyncResult* result, gpointer data)
        {
            GError* error = nullptr;
            JSCValue* value =
                webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
            if (!value && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED))
            {
                // The pane went: it must not be touched.
                g_error_free(error);
                return;
            }
            auto* pane = static_cast<DesignPane*>(data);
            if (value)
            {
                char* states = jsc_value_to_string(value);
                pane->m_folderStates = states;
                g_free(states);
                g_object_unref(value);
            }
            else
                g_error_free(error);
            pane->Load();
        },
        this);
}

void DesignPane::AskPageHeightOnceDrawn()
{
    webkit_web_view_call_async_javascript_function(
        m_web, kPageHeightOnceDrawnScript, -1, nullptr, nullptr, nullptr, m_cancel,
        [](GObject* view, GAsyncResult* result, gpointer data)
        {
            GError* error = nullptr;
            JSCValue* value =
                webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
            if (!value)
            {
                // Cancelled when the pane went: it must not be touched then.
                g_error_free(error);
                return;
            }
            auto* pane = static_cast<DesignPane*>(data);
            pane->m_liveHeight = jsc_value_to_int32(value);
            pane->m_drawn = true;
            g_object_unref(value);
            pane->FitSize();
        },
        this);
}

void DesignPane::OnLoadChanged(WebKitWebView*, int event, DesignPane* pane)
{
    // Not yet the page, while the key's answer leads the view on to it.
    const char* shown = webkit_web_view_get_uri(pane->m_web);
    if (event != WEBKIT_LOAD_FINISHED || !pane->m_loading || !shown || shown != pane->m_address.page)
        return;
    pane->m_loading = false;
    if (!pane->m_folderStates.empty())
        pane->Run(RestoreFoldersScript(pane->m_folderStates));
    pane->m_folderStates.clear();
    // Edits made while it loaded.
    pane->Refresh();
    if (!pane->m_loading && pane->m_live)
        pane->AskPageHeightOnceDrawn();
}

int DesignPane::OnLoadFailed(WebKitWebView*, int, char*, GError* error, DesignPane* pane)
{
    // A load that a newer one replaced.
    if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED))
        return true;
    pane->GiveUpLivePage(std::string("the live page did not load: ") + error->message);
    return true;
}

void DesignPane::OnPageProcessEnded(WebKitWebView*, int, DesignPane* pane)
{
    pane->GiveUpLivePage("the web engine's page process ended");
}

// The sample until the user asks for the live page again, rather than a load after every click.
void DesignPane::GiveUpLivePage(const std::string& why)
{
    m_loading = false;
    m_drawn = false;
    m_loaded.reset();
    m_loadedAddress.clear();
    m_preferLive = false;
    ShowSample(why);
}

// The view stays on the page: a link to a file, another page or a new window is not followed.
int DesignPane::OnDecidePolicy(WebKitWebView*, void* decision, int type, DesignPane* pane)
{
    auto* policy = static_cast<WebKitPolicyDecision*>(decision);
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE)
        return false;
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION)
    {
        WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
            WEBKIT_NAVIGATION_POLICY_DECISION(policy));
        const std::string address = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        if (address == pane->m_address.keyed || address == pane->m_address.page ||
            address.rfind(pane->m_address.page + "#", 0) == 0)
            return false;
    }
    webkit_policy_decision_ignore(policy);
    return true;
}
