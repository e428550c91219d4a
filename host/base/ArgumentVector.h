// The argv that exec and posix_spawn take: the arguments' characters, then a null pointer. Built
// before a fork, as the child may make only async-signal-safe calls; the arguments must outlive it.
#pragma once

#include <string>
#include <vector>

inline std::vector<char*> ArgumentVector(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // The exec family takes char* for C's sake but never writes through it.
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}
