// The tree the served-page benchmarks walk: `top` folders each holding `sub` folders, with
// kFilesPerFolder empty files of mixed types in every folder.
#pragma once

#include <fcntl.h>
#include <filesystem>
#include <iterator>
#include <string>
#include <unistd.h>

constexpr int kFilesPerFolder = 50;
// The listing shows jpg, mp3 and pdf; the other types are walked past.
constexpr const char* kFileTreeExtensions[] = {"jpg",  "mp3", "pdf", "txt",  "PDF",
                                               "docx", "png", "Jpg", "html", "zip"};

inline void FillFolder(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    for (int i = 0; i < kFilesPerFolder; ++i)
    {
        std::string name =
            "file" + std::to_string(i) + "." + kFileTreeExtensions[i % std::size(kFileTreeExtensions)];
        int fd = open((folder / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd >= 0)
            close(fd);
    }
}

inline void MakeFileTree(const std::filesystem::path& files, long top, long sub)
{
    for (long t = 0; t < top; ++t)
    {
        std::filesystem::path folder = files / ("top" + std::to_string(t));
        FillFolder(folder);
        for (long s = 0; s < sub; ++s)
            FillFolder(folder / ("sub" + std::to_string(s)));
    }
}

// How many files MakeFileTree makes.
inline double FileTreeSize(long top, long sub)
{
    return static_cast<double>(top * (sub + 1) * kFilesPerFolder);
}
