/*
 * Reads each process's stat line under /proc once and keeps those whose parent is the given
 * process.
 */
#include "ProcessTable.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

std::vector<ChildEntry> ChildrenOf(pid_t parent)
{
    std::vector<ChildEntry> children;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error))
    {
        // Entries that are no process, and processes that ended since the listing, give no line
        // and are skipped.
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // "PID (NAME) STATE PPID ...": the name may hold spaces and parentheses, so it ends at the last ')'.
        if (!std::getline(stat, line))
            continue;
        const size_t open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close < open)
            continue;
        char state = 0;
        int parentPid = 0;
        // For "42 (a) b) Z 7" the name is "a) b", the state 'Z' and the parent 7; stoi stops at
        // the space after 42.
        if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parentPid) == 2 && parentPid == parent)
            children.push_back(
                {static_cast<pid_t>(std::stoi(line)), line.substr(open + 1, close - open - 1), state});
    }
    return children;
}
