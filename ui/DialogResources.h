// The property sheet's dialog templates, as the module's resources.
#pragma once

#include "platform/DialogTemplate.h"

constexpr UINT IDD_GENERAL_PAGE = 32704;
constexpr UINT IDD_STYLE_PAGE = 31602;

extern const DLGTEMPLATE g_GeneralPageTemplate;
extern const DLGTEMPLATE g_StylePageTemplate;
extern const DLGTEMPLATE* const g_DialogResources[2];
