// The check that a page or a server's log holds none of PHP's diagnostics.
#pragma once

#include "PageServer.h"

#include <gtest/gtest.h>

#include <string>

// Fails the test for each diagnostic word in text, naming where it came from ("the page",
// "the server log") and showing its start.
inline void ExpectNoPhpDiagnostics(const std::string& text, const char* where)
{
    for (const char* diagnostic : kPhpDiagnostics)
        EXPECT_EQ(text.find(diagnostic), std::string::npos) << diagnostic << " in " << where << ":\n"
                                                            << text.substr(0, 3000);
}
