/*
 * Joins prefix, warning and newline first, so one call writes the line.
 */
#include "Warnings.h"

#include <cstdio>

void WarnOnStandardError(const std::string& warning)
{
    std::fputs(("brindle: warning: " + warning + "\n").c_str(), stderr);
}
