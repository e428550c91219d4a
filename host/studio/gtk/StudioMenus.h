// The studio's menu bar: the File menu of a document editor, and the View menu's switch between
// the live page and the listings' samples. The window's key handler takes the
// shortcuts the items show, so that they work wherever the focus is.
#pragma once

#include <gtkmm.h>

class StudioMenuBar : public Gtk::MenuBar
{
public:
    StudioMenuBar();

    Gtk::MenuItem newPage{"_New", true};
    Gtk::MenuItem open{"_Open…", true};
    Gtk::MenuItem save{"_Save", true};
    Gtk::MenuItem saveAs{"Save _As…", true};
    // The page's title and description (PageSettingsDialog.h).
    Gtk::MenuItem pageSettings{"_Page Settings…", true};
    Gtk::MenuItem close{"_Close", true};
    Gtk::CheckMenuItem livePage{"_Live page", true};

private:
    Gtk::MenuItem m_file{"_File", true};
    Gtk::Menu m_fileMenu;
    Gtk::MenuItem m_view{"_View", true};
    Gtk::Menu m_viewMenu;
};
