// The processes a process has started, as /proc lists them: to see that a program reaps its
// children instead of leaving zombies.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

struct ChildEntry
{
    pid_t pid;
    std::string name; // the program's file name, at most 15 characters
    char state;       // 'Z' for an ended child not yet reaped
};

std::vector<ChildEntry> ChildrenOf(pid_t parent);
