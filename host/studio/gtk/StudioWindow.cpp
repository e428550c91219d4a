#include "StudioWindow.h"

#include "PageSettingsDialog.h"

#include "host/publish/PublishReport.h"
#include "host/publish/SiteFolder.h"

#include <exception>
#include <filesystem>
#include <sstream>

namespace
{
constexpr int kWindowWidth = 1000;
constexpr int kWindowHeight = 700;
// The status line's height in lines of text; Details shows the rest.
constexpr int kStatusLines = 2;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Page documents first, and every file for a document named otherwise.
void AddDocumentFilters(Gtk::FileChooserDialog& chooser)
{
    auto documents = Gtk::FileFilter::create();
    documents->set_name("Page documents (*.brindle)");
    documents->add_pattern("*.brindle");
    chooser.add_filter(documents);
    auto all = Gtk::FileFilter::create();
    all->set_name("All files");
    all->add_pattern("*");
    chooser.add_filter(all);
}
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
    m_status.set_lines(kStatusLines);
    m_status.set_ellipsize(Pango::ELLIPSIZE_END);
    // The line takes the width the window gives it: a long text never widens the window.
    m_status.set_max_width_chars(10);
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
    m_details.set_focus_on_click(false);
    m_details.set_relief(Gtk::RELIEF_NONE);
    m_details.set_valign(Gtk::ALIGN_CENTER);
    m_details.set_tooltip_text("The whole status text, of which the line shows two lines");
    // Which view is shown leads the line, the message follows.
    m_statusBar.pack_start(m_livePage, Gtk::PACK_SHRINK, 6);
    m_statusBar.pack_start(m_viewState, Gtk::PACK_SHRINK);
    m_statusBar.pack_start(*Gtk::make_managed<Gtk::Separator>(Gtk::ORIENTATION_VERTICAL), Gtk::PACK_SHRINK,
                           3);
    m_statusBar.pack_start(m_status, Gtk::PACK_EXPAND_WIDGET);
    m_statusBar.pack_end(m_labels, Gtk::PACK_SHRINK, 6);
    m_statusBar.pack_end(m_details, Gtk::PACK_SHRINK);
    m_box.pack_start(m_menus, Gtk::PACK_SHRINK);
    m_box.pack_start(m_toolbar, Gtk::PACK_SHRINK);
    m_box.pack_start(m_scroller);
    m_box.pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
    m_box.pack_start(m_statusBar, Gtk::PACK_SHRINK);
    add(m_box);
    m_page.SetPublishWarnings([this](const std::string& warning) { m_warnings.push_back(warning); });

    m_menus.newPage.signal_activate().connect([this] { NewPage(); });
    m_menus.open.signal_activate().connect([this] { OpenPage(); });
    m_menus.save.signal_activate().connect([this] { Save(); });
    m_menus.saveAs.signal_activate().connect([this] { SaveAs(); });
    m_menus.close.signal_activate().connect([this] { Close(); });
    m_details.signal_clicked().connect([this] { ShowStatusDetails(); });
    // A long line is cut short only once the label has its width.
    m_status.signal_size_allocate().connect([this](Gtk::Allocation&) { UpdateStatus(); });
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
    m_menus.pageSettings.signal_activate().connect(
        [this]
        {
            try
            {
                EditPageSettings(*this, m_page);
            }
            catch (const HostError& fault)
            {
                ShowError(fault.what());
            }
            Refresh();
        });
    m_toolbar.publish.signal_clicked().connect([this] { Publish(); });
    m_toolbar.openInBrowser.signal_clicked().connect([this] { OpenInBrowser(); });
    m_toolbar.signal_breakpoint_changed().connect([this] { SwitchBreakpoint(); });
    m_toolbar.signal_width_changed().connect([this] { ShowAtWidth(); });
    // The View menu's item and the switch under the view are one setting.
    m_livePage.signal_toggled().connect([this] { m_pane.PreferLivePage(m_livePage.get_active()); });
    m_menus.livePage.signal_toggled().connect([this]
                                              { m_pane.PreferLivePage(m_menus.livePage.get_active()); });
    m_pane.signal_state_changed().connect(
        [this]
        {
            m_viewState.set_text(m_pane.State());
            m_viewState.set_tooltip_text(m_pane.Detail());
            m_livePage.set_active(m_pane.PrefersLivePage());
            m_menus.livePage.set_active(m_pane.PrefersLivePage());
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

StudioWindow::~StudioWindow()
{
    m_openerWatch.disconnect();
}

void StudioWindow::Refresh()
{
    set_title(StudioTitle(m_page.Path(), m_page.IsModified()));
    m_toolbar.Enable(m_page);
    m_menus.save.set_sensitive(m_page.ListingCount() > 0 && (m_page.IsModified() || m_page.IsUntitled()));
    m_menus.saveAs.set_sensitive(m_page.ListingCount() > 0);
    m_toolbar.ShowLayout(m_page);
    m_pane.Refresh();
    UpdateStatus();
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
    // The sheet's title names the listing and the layout its sizes are edited at.
    const std::string title = m_page.Listing(index).Id() + " \u2014 " + m_page.LayoutName();
    sigc::connection above = Glib::signal_idle().connect(
        [this, title]
        {
            KeepSheetAbove(title);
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
void StudioWindow::KeepSheetAbove(const std::string& title)
{
    GList* windows = gtk_window_list_toplevels();
    for (GList* each = windows; each; each = each->next)
    {
        GtkWindow* window = GTK_WINDOW(each->data);
        if (window != gobj() && gtk_widget_get_visible(GTK_WIDGET(window)) &&
            gtk_window_get_window_type(window) == GTK_WINDOW_TOPLEVEL &&
            !gtk_window_get_transient_for(window))
        {
            gtk_window_set_transient_for(window, gobj());
            gtk_window_set_title(window, title.c_str());
        }
    }
    g_list_free(windows);
}

void StudioWindow::DeleteSelected()
{
    // The Delete key comes here even when nothing is selected, unlike the button, which is
    // disabled then.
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
            ShowStatus("The width shown is a whole number of pixels from " + std::to_string(kLeastViewWidth) +
                       " to " + std::to_string(kGreatestViewWidth));
    }
    Refresh();
}

bool StudioWindow::Save()
{
    if (m_page.IsUntitled())
        return SaveAs();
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

std::string StudioWindow::DocumentFolder() const
{
    if (m_page.IsUntitled())
        return Glib::get_current_dir();
    return std::filesystem::absolute(m_page.Path()).parent_path().string();
}

bool StudioWindow::SaveAs()
{
    Gtk::FileChooserDialog chooser(*this, "Save the page as", Gtk::FILE_CHOOSER_ACTION_SAVE);
    chooser.add_button("Cancel", Gtk::RESPONSE_CANCEL);
    chooser.add_button("Save", Gtk::RESPONSE_ACCEPT);
    chooser.set_default_response(Gtk::RESPONSE_ACCEPT);
    chooser.set_do_overwrite_confirmation(true);
    chooser.set_create_folders(true);
    AddDocumentFilters(chooser);
    chooser.set_current_folder(DocumentFolder());
    chooser.set_current_name(m_page.IsUntitled() ? "Untitled.brindle"
                                                 : Glib::path_get_basename(m_page.Path()));
    if (chooser.run() != Gtk::RESPONSE_ACCEPT)
        return false;
    const std::string chosen = chooser.get_filename();
    chooser.hide();
    // The chooser asked about the name chosen; a file at the name with the extension added is
    // asked about here.
    const std::string path = WithDocumentExtension(chosen);
    if (path != chosen && std::filesystem::exists(std::filesystem::symlink_status(path)))
    {
        Gtk::MessageDialog question(*this, "Replace " + Glib::path_get_basename(path) + "?", false,
                                    Gtk::MESSAGE_QUESTION, Gtk::BUTTONS_NONE, true);
        question.set_secondary_text("A file of that name already exists; saving replaces it.");
        question.add_button("Cancel", Gtk::RESPONSE_CANCEL);
        question.add_button("_Replace", Gtk::RESPONSE_ACCEPT);
        if (question.run() != Gtk::RESPONSE_ACCEPT)
            return false;
    }
    try
    {
        m_page.SaveAs(path);
        Refresh();
        return true;
    }
    catch (const std::exception& fault)
    {
        ShowError(fault.what());
        return false;
    }
}

void StudioWindow::NewPage()
{
    if (!MayDiscardChanges("Starting a new page without saving loses them.", "_Don't save"))
        return;
    m_page.Open("");
    ShowOpenedPage();
}

void StudioWindow::OpenPage()
{
    if (!MayDiscardChanges("Opening another page without saving loses them.", "_Don't save"))
        return;
    Gtk::FileChooserDialog chooser(*this, "Open a page document", Gtk::FILE_CHOOSER_ACTION_OPEN);
    chooser.add_button("Cancel", Gtk::RESPONSE_CANCEL);
    chooser.add_button("Open", Gtk::RESPONSE_ACCEPT);
    chooser.set_default_response(Gtk::RESPONSE_ACCEPT);
    AddDocumentFilters(chooser);
    chooser.set_current_folder(DocumentFolder());
    if (chooser.run() != Gtk::RESPONSE_ACCEPT)
        return;
    const std::string path = chooser.get_filename();
    chooser.hide();
    try
    {
        m_page.Open(path);
    }
    catch (const std::exception& fault)
    {
        ShowError(fault.what());
        return;
    }
    ShowOpenedPage();
}

// Another page has the window: its breakpoints in the switch, at the base layout, and no message
// about the page before.
void StudioWindow::ShowOpenedPage()
{
    m_area.CancelDrag();
    m_toolbar.ListBreakpoints(m_page.Document().breakpoints);
    m_warnings.clear();
    m_message.clear();
    Refresh();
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
    // The chooser starts in the site folder (one not made yet is created by publishing), unless
    // the document names a folder no document should choose; then in the document's own.
    std::filesystem::path site = std::filesystem::absolute(m_page.SiteFolder());
    if (!SiteFolderRefusal(site.string()).empty())
        site = std::filesystem::absolute(m_page.Path()).parent_path();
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
        described.erase(described.find_last_not_of('\n') + 1);
        if (m_page.SetSiteFolder(folder))
            described +=
                "; " + DescribeNewSiteFolder(m_page.IsUntitled() ? "the page" : m_page.Path(), folder);
        ShowStatus(described);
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
        const std::string address = m_preview.Show(m_page);
        std::string handed = "Serving the page at " + address + ", handed to the web browser (xdg-open)";
        if (OpensInFrame(m_page))
            handed += " in a frame " + std::to_string(m_page.PageWidth()) + " px wide, at the layout shown";
        ShowStatus(handed);
        if (!m_openerWatch.connected())
            m_openerWatch = Glib::signal_timeout().connect([this] { return WatchOpeners(); }, 100);
    }
    catch (const std::exception& fault)
    {
        ShowStatus(std::string("Open in browser failed: ") + fault.what());
        ShowError(fault.what());
    }
}

bool StudioWindow::WatchOpeners()
{
    for (const BrowserPreview::OpenerEnd& end : m_preview.ReapOpeners())
        ShowStatus(DescribeOpenerEnd(end));
    return m_preview.OpenersRunning();
}

bool StudioWindow::MayClose()
{
    return MayDiscardChanges("Closing without saving loses them.", "_Close without saving");
}

bool StudioWindow::MayDiscardChanges(const std::string& consequence, const std::string& discard)
{
    if (!m_page.IsModified())
        return true;
    const std::string name = m_page.IsUntitled() ? "Untitled" : Glib::path_get_basename(m_page.Path());
    Gtk::MessageDialog question(*this, "Save the changes to " + name + "?", false, Gtk::MESSAGE_QUESTION,
                                Gtk::BUTTONS_NONE, true);
    question.set_title("Unsaved changes");
    question.set_secondary_text(consequence);
    question.add_button(discard, Gtk::RESPONSE_REJECT);
    question.add_button("C_ancel", Gtk::RESPONSE_CANCEL);
    question.add_button("_Save", Gtk::RESPONSE_ACCEPT);
    question.set_default_response(Gtk::RESPONSE_ACCEPT);
    int answer = question.run();
    question.hide();
    if (answer == Gtk::RESPONSE_ACCEPT)
        return Save();
    return answer == Gtk::RESPONSE_REJECT;
}

// Hiding from code raises no delete event, so the question is asked here, and only once.
void StudioWindow::Close()
{
    if (MayClose())
        hide();
}

bool StudioWindow::on_delete_event(GdkEventAny*)
{
    // True keeps the window open. The sheet is tested first, so no question appears while one is
    // open.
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
    if (control && key == GDK_KEY_s && shift)
        SaveAs();
    else if (control && key == GDK_KEY_s)
        Save();
    else if (control && key == GDK_KEY_n)
        NewPage();
    else if (control && key == GDK_KEY_o)
        OpenPage();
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
    m_message = message;
    for (const std::string& warning : m_warnings)
        m_message += "\nWarning: " + warning;
    m_warnings.clear();
    UpdateStatus();
}

void StudioWindow::UpdateStatus()
{
    std::vector<std::string> lines = Lines(m_message);
    for (const std::string& warning : m_page.ArrangementWarnings())
        lines.push_back("Warning: " + warning);
    std::string text, shown;
    for (size_t index = 0; index < lines.size(); ++index)
    {
        text += (index ? "\n" : "") + lines[index];
        if (index < kStatusLines)
            shown += (index ? "\n" : "") + lines[index];
    }
    m_statusText = text;
    if (m_status.get_text() != shown)
        m_status.set_text(shown);
    const bool cut = lines.size() > kStatusLines || m_status.get_layout()->is_ellipsized();
    if (m_details.get_sensitive() != cut)
        m_details.set_sensitive(cut);
    const std::string label = lines.size() > kStatusLines
                                  ? "Details (" + std::to_string(lines.size() - kStatusLines) + " more)"
                                  : "Details";
    if (m_details.get_label() != label)
        m_details.set_label(label);
}

void StudioWindow::ShowStatusDetails()
{
    Gtk::Dialog dialog("Status details", *this, true);
    dialog.set_default_size(640, 360);
    Gtk::ScrolledWindow scroller;
    Gtk::TextView text;
    text.set_editable(false);
    text.set_wrap_mode(Gtk::WRAP_WORD_CHAR);
    text.set_left_margin(6);
    text.set_right_margin(6);
    text.get_buffer()->set_text(m_statusText);
    scroller.add(text);
    scroller.set_vexpand(true);
    dialog.get_content_area()->pack_start(scroller);
    dialog.add_button("_Close", Gtk::RESPONSE_CLOSE);
    dialog.show_all();
    dialog.run();
}

void StudioWindow::ShowError(const std::string& message)
{
    Gtk::MessageDialog dialog(*this, message, false, Gtk::MESSAGE_ERROR, Gtk::BUTTONS_CLOSE, true);
    dialog.set_title("Brindle Studio");
    dialog.run();
}
