// Creating a folder together with the folders leading to it.
#pragma once

#include "platform/CString.h"

// Creates the folder before each "/" after the first character, from left to right, ignoring
// failures (a folder that exists), then the whole path; true when that last creation made a folder.
BOOL CreateFolderPath(const CString& path);
