// Runs a program, or the real brindle command, to its end and captures what it writes.
#pragma once

#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

struct ProgramRun
{
    int exitStatus; // -1 when the command ended by a signal
    std::string out;
    std::string err;
};

struct RunOptions
{
    std::string workingFolder = ".";
    // When set, files the command writes may not grow beyond this many bytes (the write then
    // fails with EFBIG instead of raising SIGXFSZ).
    rlim_t fileSizeLimit = RLIM_INFINITY;
};

std::string BrindlePath();
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const RunOptions& options = {});
ProgramRun RunBrindle(const std::vector<std::string>& arguments, const RunOptions& options = {});

// The body of a gzip response, decompressed by gzip itself from a file in folder. Throws when gzip
// refuses it.
std::string Gunzip(const std::filesystem::path& folder, const std::string& body);
