#include "StudioWindow.h"

#include "host/publish/PublishReport.h"

#include <exception>
#include <filesystem>

namespace
{
constexpr int kWindowWidth = 1000;
constexpr int kWindowHeight = 700;
} // namespace

StudioWindow::StudioWindow(Host& host, StudioPage& page)
    : m_page(page), m_toolbar(host.Module(), page.Document().breakpoints), m_pane(page, m_preview),
      m_area(m_pane.Area())
{
    set_default_size(kWindowWidth, kWindowHeight);
    m_scroller.add(m_pane);
    m_scroller.set_hexpand(true);
    m_scroller.set_vexpand(true);
    m_status.set_xalign(0);
    m_status.set_line_wrap(true);
    m_status.set_selectable(true);
    m_status.set_can_focus(false);
    m_status.set_margin_start(6);
    m_status.set_margin_end(6);
    m_status.set_margin_top(3);
    m_status.set_margin_bottom(3);
    m_labels.set_active(true);
    m_labels.set_focus_on_click(false);
    m_labels.set_tooltip_text("Show each listing's identifier and folder at its top left corner");
    m_livePage.set_active(true);
    m_livePage.set_focus_on_click(false);
    m_livePage.set_tooltip_text("Show the page itself, as the web browser shows it over the site's files; "
                                "off, each listing's sample as the module draws it (Ctrl+L)");
    m_statusBar.pack_start(m_status, Gtk::PACK_EXPAND_WIDGET);
    m_statusBar.pack_end(m_labels, Gtk::PACK_SHRINK, 6);
    m_statusBar.pack_end(m_livePage, Gtk::PACK_SHRINK, 6);
    m_statusBar.pack_end(m_viewState, Gtk::PACK_SHRINK, 6);
    m_box.pack_start(m_toolbar, Gtk::PACK_SHRINK);
    m_box.pack_start(m_scroller);
    m_box.pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
    m_box.pack_start(m_statusBar, Gtk::PACK_SHRINK);
    add(m_box);
    m_page.SetPublishWarnings([this](const std::string& warning) { m_warnings.push_back(warning); });

    m_toolbar.addListing.signal_clicked().connect([this] { AddListing(); });
    m_toolbar.properties.signal_clicked().connect(
        [this]
        {
            if (std::optional<size_t> selected = m_page.Selection())
                EditProperties(*selected);
        });
    m_toolbar.deleteListing.signal_clicked().connect([this] { DeleteSelected(); });
    m_toolbar.undo.signal_clicked().connect([this] { Undo(); });
    m_toolbar.redo.signal_clicked().connect([this] { Redo(); });
    m_toolbar.save.signal_clicked().connect([this] { Save(); });
    m_toolbar.publish.signal_clicked().connect([this] { Publish(); });
    m_toolbar.openInBrowser.signal_clicked().connect([this] { OpenInBrowser(); });
    m_toolbar.signal_breakpoint_changed().connect([this] { SwitchBreakpoint(); });
    m_toolbar.signal_width_changed().connect([this] { ShowAtWidth(); });
    m_livePage.signal_toggled().connect([this] { m_pane.PreferLivePage(m_livePage.get_active()); });
    m_pane.signal_state_changed().connect(
        [this]
        {
            m_viewState.set_text(m_pane.State());
            m_viewState.set_tooltip_text(m_pane.Detail());
            m_livePage.set_active(m_pane.PrefersLivePage());
            // Why the sample is shown, where the user sees it.
            if (!m_pane.Hindrance().empty())
                ShowStatus("Sample view: " + m_pane.Hindrance());
        });
    m_labels.signal_toggled().connect([this] { m_area.ShowLabels(m_labels.get_active()); });
    m_area.signal_changed().connect([this] { Refresh(); });
    m_area.signal_properties().connect([this](size_t index) { EditProperties(index); });
    show_all();
    Refresh();
    m_area.grab_focus();
}

void StudioWindow::Refresh()
{
    set_title(StudioTitle(m_page.Path(), m_page.IsModified()));
    m_toolbar.Enable(m_page);
    m_toolbar.ShowLayout(m_page);
    m_pane.Refresh();
}

void StudioWindow::AddListing()
{
    m_page.AddListing();
    Refresh();
}

// The object's own modal property sheet. Host and module each carry their own window layer, so
// the host has no window handle the module could know: the sheet is given none. The sheet runs its
// own loop over GTK's events, in which this window would go on taking input (a second sheet, or a
// delete of the listing the sheet edits); it takes none until the sheet closes.
void StudioWindow::EditProperties(size_t index)
{
    m_page.Select(index);
    m_sheetOpen = true;
    m_box.set_sensitive(false);
    sigc::connection above = Glib::signal_idle().connect(
        [this]
        {
            KeepSheetAbove();
            return false;
        });
    try
    {
        m_page.EditSettings(index, [](CTesseraExtension& object) { object.Properties(nullptr); });
    }
    catch (const std::exception& fault)
    {
        ShowError(fault.what());
    }
    above.disconnect();
    m_box.set_sensitive(true);
    m_sheetOpen = false;
    Refresh();
}

// The sheet is a top-level window of the module's window layer in this process's GTK: made
// transient for this window, a window manager keeps it above this one. It is not made modal in
// GTK's sense, as that grab would take the input of the sheet's own popups.
void StudioWindow::KeepSheetAbove()
{
    GList* windows = gtk_window_list_toplevels();
    for (GList* each = windows; each; each = each->next)
    {
        GtkWindow* window = GTK_WINDOW(each->data);
        if (window != gobj() && gtk_widget_get_visible(GTK_WIDGET(window)) &&
            gtk_window_get_window_type(window) == GTK_WINDOW_TOPLEVEL &&
            !gtk_window_get_transient_for(window))
            gtk_window_set_transient_for(window, gobj());
    }
    g_list_free(windows);
}

void StudioWindow::DeleteSelected()
{
    if (std::optional<size_t> selected = m_page.Selection())
        m_page.DeleteListing(*selected);
    Refresh();
}

void StudioWindow::Undo()
{
    m_page.Undo();
    Refresh();
}

void StudioWindow::Redo()
{
    m_page.Redo();
    Refresh();
}

void StudioWindow::SwitchBreakpoint()
{
    if (m_toolbar.ChosenBreakpoint() == m_page.Breakpoint())
        return;
    m_page.SwitchBreakpoint(m_toolbar.ChosenBreakpoint());
    Refresh();
}

void StudioWindow::ShowAtWidth()
{
    std::optional<int> width = m_toolbar.ChosenWidth();
    if (width != m_page.PageWidth())
    {
        if (width)
            m_page.ShowAtWidth(width);
        else
            m_status.set_text("The width shown is a whole number of pixels from " +
                              std::to_string(kLeastViewWidth) + " to " + std::to_string(kGreatestViewWidth));
    }
    Refresh();
}

bool StudioWindow::Save()
{
    try
    {
        m_page.Save();
        Refresh();
        return true;
    }
    catch (const std::exception& fault)
    {
        ShowError(fault.what());
        return false;
    }
}

void StudioWindow::Publish()
{
    Gtk::FileChooserDialog chooser(*this, "Publish the page into a folder",
                                   Gtk::FILE_CHOOSER_ACTION_SELECT_FOLDER);
    chooser.add_button("Cancel", Gtk::RESPONSE_CANCEL);
    chooser.add_button("Publish", Gtk::RESPONSE_ACCEPT);
    // Return publishes, also from the folder's location field.
    chooser.set_default_response(Gtk::RESPONSE_ACCEPT);
    chooser.set_create_folders(true);
    // The chooser starts in the site folder; one not made yet is created by publishing.
    std::filesystem::path site = std::filesystem::absolute(m_page.SiteFolder());
    chooser.set_current_folder(std::filesystem::is_directory(site) ? site.string()
                                                                   : site.parent_path().string());
    if (chooser.run() != Gtk::RESPONSE_ACCEPT)
        return;
    const std::string folder = chooser.get_filename();
    chooser.hide();
    m_warnings.clear();
    try
    {
        std::string described = DescribePublished(folder, m_page.Publish(folder));
        ShowStatus(described.substr(0, described.find_last_not_of('\n') + 1));
        m_page.SetSiteFolder(folder);
    }
    catch (const std::exception& fault)
    {
        ShowStatus(std::string("Publishing failed: ") + fault.what());
        ShowError(fault.what());
    }
    Refresh();
}

void StudioWindow::OpenInBrowser()
{
    m_warnings.clear();
    try
    {
        std::string opened = "Serving the page at " + m_preview.Show(m_page) + ", opened in the web browser";
        if (OpensInFrame(m_page))
            opened += " in a frame " + std::to_string(m_page.PageWidth()) + " px wide, at the layout shown";
        ShowStatus(opened);
    }
    catch (const std::exception& fault)
    {
        ShowStatus(std::string("Open in browser failed: ") + fault.what());
        ShowError(fault.what());
    }
}

bool StudioWindow::MayClose()
{
    if (!m_page.IsModified())
        return true;
    Gtk::MessageDialog question(*this, "Save the changes to " + Glib::path_get_basename(m_page.Path()) + "?",
                                false, Gtk::MESSAGE_QUESTION, Gtk::BUTTONS_NONE, true);
    question.set_title("Unsaved changes");
    question.set_secondary_text("Closing without saving loses them.");
    question.add_button("_Close without saving", Gtk::RESPONSE_REJECT);
    question.add_button("C_ancel", Gtk::RESPONSE_CANCEL);
    question.add_button("_Save", Gtk::RESPONSE_ACCEPT);
    question.set_default_response(Gtk::RESPONSE_ACCEPT);
    int answer = question.run();
    question.hide();
    if (answer == Gtk::RESPONSE_ACCEPT)
        return Save();
    return answer == Gtk::RESPONSE_REJECT;
}

void StudioWindow::Close()
{
    if (MayClose())
        hide();
}

bool StudioWindow::on_delete_event(GdkEventAny*)
{
    return m_sheetOpen || !MayClose();
}

bool StudioWindow::on_key_press_event(GdkEventKey* event)
{
    if (m_sheetOpen)
        return true;
    // Keys typed into a field (the width) are the field's first: Delete there deletes no listing.
    if (Gtk::Widget* focus = get_focus();
        focus && GTK_IS_EDITABLE(focus->gobj()) && gtk_window_propagate_key_event(gobj(), event))
        return true;
    const bool control = (event->state & GDK_CONTROL_MASK) != 0;
    const bool shift = (event->state & GDK_SHIFT_MASK) != 0;
    guint key = gdk_keyval_to_lower(event->keyval);
    if (control && key == GDK_KEY_s)
        Save();
    else if (control && key == GDK_KEY_z && !shift)
        Undo();
    else if (control && (key == GDK_KEY_y || (key == GDK_KEY_z && shift)))
        Redo();
    else if (control && (key == GDK_KEY_w || key == GDK_KEY_q))
        Close();
    else if (!control && event->keyval == GDK_KEY_Delete)
        DeleteSelected();
    else if (event->keyval == GDK_KEY_F12)
        OpenInBrowser();
    else if (control && key == GDK_KEY_l)
        m_livePage.set_active(!m_livePage.get_active());
    else
        return Gtk::Window::on_key_press_event(event);
    return true;
}

void StudioWindow::ShowStatus(const std::string& message)
{
    std::string text = message;
    for (const std::string& warning : m_warnings)
        text += "\nWarning: " + warning;
    m_warnings.clear();
    m_status.set_text(text);
}

void StudioWindow::ShowError(const std::string& message)
{
    Gtk::MessageDialog dialog(*this, message, false, Gtk::MESSAGE_ERROR, Gtk::BUTTONS_CLOSE, true);
    dialog.set_title("Brindle Studio");
    dialog.run();
}
