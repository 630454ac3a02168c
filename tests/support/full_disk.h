// Makes writing to files fail, as it does on a full disk.
#pragma once

#include <csignal>

#include <sys/resource.h>

// While it lives, no file grows beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit full{.rlim_cur = 4, .rlim_max = m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};
