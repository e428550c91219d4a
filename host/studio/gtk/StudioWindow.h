// The studio's one window: the toolbar over the design view of a page document, and under it a
// status line that says what Publish and Open in browser did, beside the switch for the labels. Each command
// edits the page through StudioPage and then refreshes the title, the toolbar and the view.
#pragma once

#include "DesignPane.h"
#include "StudioToolbar.h"

#include "host/studio/BrowserPreview.h"

class StudioWindow : public Gtk::Window
{
public:
    StudioWindow(Host& host, StudioPage& page);

protected:
    bool on_key_press_event(GdkEventKey* event) override;
    bool on_delete_event(GdkEventAny* event) override;

private:
    void Refresh();
    void AddListing();
    void EditProperties(size_t index);
    void KeepSheetAbove();
    void DeleteSelected();
    void Undo();
    void Redo();
    void SwitchBreakpoint();
    void ShowAtWidth();
    // False when saving failed (the message was shown).
    bool Save();
    void Publish();
    void OpenInBrowser();
    // Asks to save, discard or cancel when there are unsaved changes; true when the window may close.
    bool MayClose();
    void Close();
    void ShowError(const std::string& message);
    // The status line: the message, then the warnings publishing gave since the last one.
    void ShowStatus(const std::string& message);

    StudioPage& m_page;
    // Before the view, which shows what it serves.
    BrowserPreview m_preview;
    Gtk::Box m_box{Gtk::ORIENTATION_VERTICAL};
    StudioToolbar m_toolbar;
    Gtk::ScrolledWindow m_scroller;
    DesignPane m_pane;
    DesignArea& m_area;
    Gtk::Box m_statusBar{Gtk::ORIENTATION_HORIZONTAL};
    Gtk::Label m_status;
    // Which view is shown, and why.
    Gtk::Label m_viewState;
    Gtk::CheckButton m_livePage{"Live page"};
    Gtk::CheckButton m_labels{"Labels"};
    std::vector<std::string> m_warnings;
    bool m_sheetOpen = false;
};
