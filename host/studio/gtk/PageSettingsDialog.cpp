#include "PageSettingsDialog.h"

void EditPageSettings(Gtk::Window& parent, StudioPage& page)
{
    Gtk::Dialog dialog("Page settings", parent, true);
    Gtk::Grid grid;
    Gtk::Label titleLabel("_Title", true), descriptionLabel("_Description", true);
    Gtk::Entry title, description;
    title.set_text(page.Document().title);
    title.set_placeholder_text("the document's file name");
    title.set_activates_default(true);
    description.set_text(page.Document().description);
    description.set_placeholder_text("none");
    description.set_activates_default(true);
    description.set_width_chars(48);
    titleLabel.set_mnemonic_widget(title);
    descriptionLabel.set_mnemonic_widget(description);
    titleLabel.set_xalign(0);
    descriptionLabel.set_xalign(0);
    grid.set_row_spacing(6);
    grid.set_column_spacing(12);
    grid.set_border_width(12);
    grid.attach(titleLabel, 0, 0);
    grid.attach(title, 1, 0);
    grid.attach(descriptionLabel, 0, 1);
    grid.attach(description, 1, 1);
    dialog.get_content_area()->pack_start(grid);
    dialog.add_button("_Cancel", Gtk::RESPONSE_CANCEL);
    dialog.add_button("_OK", Gtk::RESPONSE_OK);
    dialog.set_default_response(Gtk::RESPONSE_OK);
    dialog.show_all();
    if (dialog.run() == Gtk::RESPONSE_OK)
        page.SetPageTexts(title.get_text(), description.get_text());
}
