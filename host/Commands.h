// The host's commands: their table for the command line and help, and running one.
#pragma once

#include "CommandLine.h"

#include <cstdio>
#include <span>

std::span<const CommandSpec> CommandSpecs();

// Throws HostError or UsageError when the command fails.
void RunCommand(const CommandLine& line);

// The overview of all commands when command is null, else the command's own help.
void PrintHelp(std::FILE* out, const CommandSpec* command);
