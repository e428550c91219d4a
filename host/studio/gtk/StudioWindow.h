// The studio's one window: the File menu (with the page settings) and the toolbar over the design
// view of a page document, and under it a status line that says what Publish and Open in browser
// did and warns of places that overlap or leave the page area, beside the switch for the labels.
// The status line keeps to two lines; Details shows all of it. Each command edits the page through
// StudioPage and then refreshes the title, the toolbar, the view and the status line.
#pragma once

#include "DesignPane.h"
#include "StudioMenus.h"
#include "StudioToolbar.h"

#include "host/studio/BrowserPreview.h"

class StudioWindow : public Gtk::Window
{
public:
    StudioWindow(Host& host, StudioPage& page);
    ~StudioWindow() override;

protected:
    bool on_key_press_event(GdkEventKey* event) override;
    bool on_delete_event(GdkEventAny* event) override;

private:
    void Refresh();
    void AddListing();
    void EditProperties(size_t index);
    // Also gives the sheet its title.
    void KeepSheetAbove(const std::string& title);
    void DeleteSelected();
    void Undo();
    void Redo();
    void SwitchBreakpoint();
    void ShowAtWidth();
    // False when saving failed (the message was shown) or Save As was cancelled. An untitled
    // page is saved with Save As.
    bool Save();
    bool SaveAs();
    // New and Open put another page in the window, once the unsaved changes are saved or let go.
    void NewPage();
    void OpenPage();
    void ShowOpenedPage();
    void OpenInBrowser();
    // Until no opener runs: reaps those that ended and tells how each did.
    bool WatchOpeners();
    void Publish();
    // Asks to save, discard or cancel when there are unsaved changes; true when the page may go.
    // `consequence` and `discard` say what going on without saving does ("Closing without saving
    // loses them.", "_Close without saving").
    bool MayDiscardChanges(const std::string& consequence, const std::string& discard);
    bool MayClose();
    void Close();
    void ShowError(const std::string& message);
    // The status line: the message, then the warnings publishing gave since the last one.
    void ShowStatus(const std::string& message);
    // The message with the warnings about the places at the layout shown: two lines of it in the
    // status line, all of it behind Details.
    void UpdateStatus();
    void ShowStatusDetails();
    // The folder a chooser starts in: the document's, or the current one for an untitled page.
    std::string DocumentFolder() const;

    StudioPage& m_page;
    // Before the view, which shows what it serves.
    BrowserPreview m_preview;
    Gtk::Box m_box{Gtk::ORIENTATION_VERTICAL};
    StudioMenuBar m_menus;
    StudioToolbar m_toolbar;
    Gtk::ScrolledWindow m_scroller;
    DesignPane m_pane;
    DesignArea& m_area;
    Gtk::Box m_statusBar{Gtk::ORIENTATION_HORIZONTAL};
    Gtk::Label m_status;
    // Which view is shown, and why.
    Gtk::Label m_viewState;
    Gtk::CheckButton m_livePage{"Live page"};
    Gtk::Button m_details{"Details"};
    Gtk::CheckButton m_labels{"Labels"};
    std::vector<std::string> m_warnings;
    // The last message, with its warnings, and the whole status text of which the line shows two
    // lines.
    std::string m_message;
    std::string m_statusText;
    sigc::connection m_openerWatch;
    bool m_sheetOpen = false;
};
