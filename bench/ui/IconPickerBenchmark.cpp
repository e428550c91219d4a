// Filling an icon picker with the 932 Material Icons names: the list alone, and shown in a GTK
// window beside GTK's own text combo box filled with the same names, and drawing the visible
// items. The shown cases need a
// display (DISPLAY set, for example by Xvfb) and are skipped without one.
#include "iconfont/IconTables.h"
#include "platform/draw/DeviceContext.h"
#include "platform/draw/FontResources.h"
#include "platform/window/WindowBackend.h"
#include "ui/ControlIds.h"
#include "ui/IconComboBox.h"

#include <benchmark/benchmark.h>
#include <gtkmm.h>

#include <memory>

namespace
{
bool g_hasDisplay = false;

void PumpEvents()
{
    while (gtk_events_pending())
        gtk_main_iteration_do(FALSE);
}

void Fill(CIconComboBox& icons)
{
    icons.SetRedraw(FALSE);
    icons.ResetContent();
    for (const ICONENTRY& icon : g_MaterialIcons)
        icons.AddString(icon.pszName);
    icons.SetRedraw(TRUE);
    icons.SelectString(0, u"folder");
}

void BM_FillIconPickerList(benchmark::State& state)
{
    SetWindowBackend(nullptr);
    CIconComboBox icons;
    icons.Create(CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS, {0, 0, 140, 160}, nullptr,
                 IDC_FOLDER_ICON);
    for (auto _ : state)
        Fill(icons);
    benchmark::DoNotOptimize(icons.GetCount());
}
BENCHMARK(BM_FillIconPickerList)->Unit(benchmark::kMicrosecond);

void BM_FillIconPickerShown(benchmark::State& state)
{
    if (!g_hasDisplay)
    {
        state.SkipWithError("no display");
        return;
    }
    std::unique_ptr<CWindowBackend> backend = OpenToolkitBackendIfNone();
    CWnd page;
    page.CreateEx(0, u"Style", WS_VISIBLE, {0, 0, 300, 200}, nullptr, 0);
    CIconComboBox icons;
    icons.Create(CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS | WS_VISIBLE, {20, 20, 160, 180},
                 &page, IDC_FOLDER_ICON);
    icons.m_strIconFont = u"Material Icons";
    PumpEvents();
    for (auto _ : state)
    {
        Fill(icons);
        PumpEvents(); // lays the list out and draws what shows
    }
}
BENCHMARK(BM_FillIconPickerShown)->Unit(benchmark::kMicrosecond);

// Drawing the items a dropped list of 160 pixels shows (seven of 24 pixels) with their glyphs.
void BM_DrawVisibleIconItems(benchmark::State& state)
{
    SetWindowBackend(nullptr);
    AddFontResource(BRINDLE_MATERIAL_PACKAGE_FONTS u"MaterialIcons-Regular.ttf");
    CIconComboBox icons;
    icons.Create(CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS, {0, 0, 140, 160}, nullptr,
                 IDC_FOLDER_ICON);
    Fill(icons);
    icons.m_strIconFont = u"Material Icons";
    int first = icons.GetCurSel();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 140, 168);
    cairo_t* cr = cairo_create(surface);
    for (auto _ : state)
    {
        CDC dc(cr, 96);
        for (int i = 0; i < 7; ++i)
        {
            DRAWITEMSTRUCT item{ODT_COMBOBOX,
                                IDC_FOLDER_ICON,
                                static_cast<UINT>(first + i),
                                ODA_DRAWENTIRE,
                                0,
                                nullptr,
                                &dc,
                                {0, 24 * i, 140, 24 * i + 24},
                                0};
            icons.DrawItem(&item);
        }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_DrawVisibleIconItems)->Unit(benchmark::kMicrosecond);

// Reference: GTK's own combo box with the same names as plain text.
void BM_FillGtkComboBoxText(benchmark::State& state)
{
    if (!g_hasDisplay)
    {
        state.SkipWithError("no display");
        return;
    }
    Gtk::Window window;
    Gtk::ComboBoxText combo;
    window.add(combo);
    window.show_all();
    std::vector<Glib::ustring> names;
    for (const ICONENTRY& icon : g_MaterialIcons)
        names.push_back(CString(icon.pszName).ToUtf8());
    PumpEvents();
    for (auto _ : state)
    {
        combo.remove_all();
        for (const Glib::ustring& name : names)
            combo.append(name);
        combo.set_active(0);
        PumpEvents();
    }
}
BENCHMARK(BM_FillGtkComboBoxText)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    g_hasDisplay = gtk_init_check(nullptr, nullptr);
    if (g_hasDisplay)
        Gtk::Main::init_gtkmm_internals();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
