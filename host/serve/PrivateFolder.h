// A folder of this process's own under the temporary folder (mode 0700), removed when the object
// goes and also when the process ends any other way, even by SIGKILL: a small sweeper process
// (sh) waits on a pipe only this process holds, and removes the folder once the pipe closes.
#pragma once

#include <string>
#include <sys/types.h>

class PrivateFolder
{
public:
    // prefix names the folder: "brindle-serve" gives TMPDIR/brindle-serve-XXXXXX. Throws HostError.
    explicit PrivateFolder(const std::string& prefix);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    int m_lifeline = -1; // the pipe's end the sweeper waits on
    pid_t m_sweeper = -1;
};
