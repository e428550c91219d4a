// A folder of this process's own under the temporary folder (mode 0700), removed when the object
// goes and also when the process ends any other way, even by SIGKILL: a small sweeper process
// (sh) waits on a pipe only this process holds, and removes the folder once the pipe closes.
#pragma once

#include "host/base/FileDescriptor.h"

#include <string>
#include <sys/types.h>

class TemporaryFolder
{
public:
    // prefix names the folder: "brindle-serve" gives TMPDIR/brindle-serve-XXXXXX. Throws HostError.
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    FileDescriptor m_lifeline; // the pipe's end the sweeper waits on
    pid_t m_sweeper = -1;
};
