// A disk that is full for this process: while one exists, no file can grow, and a write that would grow one fails
// as it does on a full disk instead of ending the process.
#pragma once

#include <QtGlobal>

#include <sys/resource.h>

#include <csignal>

class FullDisk
{
public:
    FullDisk() : mHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &mLimit);
        const rlimit none{0, mLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &mLimit);
        std::signal(SIGXFSZ, mHandler);
    }
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    void (*mHandler)(int);
    rlimit mLimit{};
};
