#include "StudioToolbar.h"

#include "platform/Bitmap.h"

#include "host/base/Numbers.h"

namespace
{
constexpr UINT kTextCapacity = 256;

Glib::ustring ModuleText(int (*get)(WCHAR*, UINT))
{
    WCHAR buffer[kTextCapacity] = {};
    int length = get(buffer, kTextCapacity);
    // The returned length bounds the text. A negative one counts as empty, since cast to size_t it
    // would become a huge length.
    return CString(std::u16string_view(buffer, static_cast<size_t>(std::max(length, 0)))).ToUtf8();
}

// The module's bitmap holds rows top to bottom, pixels as blue, green, red.
Glib::RefPtr<Gdk::Pixbuf> ToolbarPicture(ExtensionModule& module)
{
    HBITMAP bitmap = module.GetToolbarBitmap();
    if (!bitmap)
        return {};
    auto picture = Gdk::Pixbuf::create(Gdk::COLORSPACE_RGB, false, 8, bitmap->width, bitmap->height);
    // Taken from the buffer's size so that padding at the end of a row is counted: 17 pixels take
    // 51 bytes, but rows padded to 52 give a stride of 52. The pixbuf has a row stride of its own.
    size_t stride = bitmap->bits.size() / static_cast<size_t>(bitmap->height);
    for (int y = 0; y < bitmap->height; ++y)
        for (int x = 0; x < bitmap->width; ++x)
        {
            const BYTE* source = &bitmap->bits[y * stride + x * 3];
            guint8* target = picture->get_pixels() + y * picture->get_rowstride() + x * 3;
            target[0] = source[2];
            target[1] = source[1];
            target[2] = source[0];
        }
    // The pixels are copied by now, and the bitmap is this function's to free.
    DeleteObject(bitmap);
    return picture;
}

std::string BreakpointName(const PageBreakpoint& breakpoint)
{
    return "Breakpoint " + std::to_string(breakpoint.index) + " (" + std::to_string(breakpoint.maxWidth) +
           " px)";
}
} // namespace

StudioToolbar::StudioToolbar(ExtensionModule& module, const std::vector<PageBreakpoint>& breakpoints)
{
    set_toolbar_style(Gtk::TOOLBAR_BOTH_HORIZ);
    set_show_arrow(false);
    if (auto picture = ToolbarPicture(module))
        m_addImage.set(picture);
    addListing.set_icon_widget(m_addImage);
    addListing.set_label("Add " + ModuleText(module.GetToolbarText));
    addListing.set_tooltip_text(ModuleText(module.GetDescription));
    addListing.set_is_important(true);
    for (Gtk::ToolButton* button :
         {&addListing, &properties, &deleteListing, &undo, &redo, &save, &publish, &openInBrowser})
    {
        button->set_is_important(true);
        // The tool button's own button is its child.
        if (Gtk::Widget* inner = button->get_child())
            inner->set_focus_on_click(false);
    }
    m_breakpoints.set_focus_on_click(false);

    ListBreakpoints(breakpoints);
    m_breakpoints.set_tooltip_text(
        "The layout shown and edited: the base layout or a page breakpoint. Windows "
        "narrower than a layout show its places narrower, each keeping its share "
        "of the layout's width");
    m_breakpointItem.add(m_breakpoints);
    // A field, not a spin button: the toolbar has room for four digits but not for its buttons.
    m_width.set_width_chars(4);
    m_width.set_max_length(4);
    m_width.set_input_purpose(Gtk::INPUT_PURPOSE_DIGITS);
    m_width.signal_activate().connect([this] { m_widthChanged.emit(); });
    m_width.signal_focus_out_event().connect(
        [this](GdkEventFocus*)
        {
            m_widthChanged.emit();
            return false;
        });
    m_width.set_tooltip_text("The width of the window the page is shown in, in pixels: the layout that "
                             "applies there is shown and edited");
    m_widthItem.add(m_width);

    append(addListing);
    append(properties);
    append(deleteListing);
    append(*Gtk::make_managed<Gtk::SeparatorToolItem>());
    append(undo);
    append(redo);
    append(save);
    append(*Gtk::make_managed<Gtk::SeparatorToolItem>());
    append(m_breakpointItem);
    append(m_widthItem);
    append(*Gtk::make_managed<Gtk::SeparatorToolItem>());
    append(publish);
    append(openInBrowser);
}

void StudioToolbar::ListBreakpoints(const std::vector<PageBreakpoint>& breakpoints)
{
    m_breakpoints.remove_all();
    m_breakpoints.append(std::to_string(kBaseLayout), "Base layout");
    for (const PageBreakpoint& breakpoint : breakpoints)
        m_breakpoints.append(std::to_string(breakpoint.index), BreakpointName(breakpoint));
    m_breakpoints.set_active(0);
}

int StudioToolbar::ChosenBreakpoint() const
{
    // Nothing is chosen while ListBreakpoints refills the switch.
    const Glib::ustring chosen = m_breakpoints.get_active_id();
    return chosen.empty() ? kBaseLayout : std::stoi(chosen);
}

void StudioToolbar::ShowLayout(const StudioPage& page)
{
    // set_active_id and set_value emit their signals only when the value changes; the window's
    // handlers then find the page already there.
    m_breakpoints.set_active_id(std::to_string(page.Breakpoint()));
    m_width.set_text(std::to_string(page.PageWidth()));
}

std::optional<int> StudioToolbar::ChosenWidth() const
{
    std::optional<int> width = ParseInt32(m_width.get_text().raw());
    if (!width || *width < kLeastViewWidth || *width > kGreatestViewWidth)
        return std::nullopt;
    return width;
}

void StudioToolbar::Enable(const StudioPage& page)
{
    bool selected = page.Selection().has_value();
    properties.set_sensitive(selected);
    deleteListing.set_sensitive(selected);
    undo.set_sensitive(page.CanUndo());
    redo.set_sensitive(page.CanRedo());
    bool hasListings = page.ListingCount() > 0;
    // Save needs a listing as well as changes, as StudioPage::Save refuses a page without one.
    // Publishing needs no prior save.
    save.set_sensitive(hasListings && page.IsModified());
    publish.set_sensitive(hasListings);
    openInBrowser.set_sensitive(hasListings);
}
