#include "StudioMenus.h"

namespace
{
// Shows the shortcut beside the item; the window's key handler acts on it.
void ShowShortcut(Gtk::MenuItem& item, guint key, Gdk::ModifierType modifiers)
{
    if (auto* label = dynamic_cast<Gtk::AccelLabel*>(item.get_child()))
        label->set_accel(key, modifiers);
}
} // namespace

StudioMenuBar::StudioMenuBar()
{
    ShowShortcut(newPage, GDK_KEY_n, Gdk::CONTROL_MASK);
    ShowShortcut(open, GDK_KEY_o, Gdk::CONTROL_MASK);
    ShowShortcut(save, GDK_KEY_s, Gdk::CONTROL_MASK);
    ShowShortcut(saveAs, GDK_KEY_s, Gdk::CONTROL_MASK | Gdk::SHIFT_MASK);
    ShowShortcut(close, GDK_KEY_w, Gdk::CONTROL_MASK);
    for (Gtk::MenuItem* item : {&newPage, &open, &save, &saveAs})
        m_fileMenu.append(*item);
    m_fileMenu.append(*Gtk::make_managed<Gtk::SeparatorMenuItem>());
    m_fileMenu.append(pageSettings);
    m_fileMenu.append(*Gtk::make_managed<Gtk::SeparatorMenuItem>());
    m_fileMenu.append(close);
    m_file.set_submenu(m_fileMenu);
    append(m_file);
    ShowShortcut(livePage, GDK_KEY_l, Gdk::CONTROL_MASK);
    livePage.set_active(true);
    m_viewMenu.append(livePage);
    m_view.set_submenu(m_viewMenu);
    append(m_view);
}
