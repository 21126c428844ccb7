#pragma once

// While it lives, no file of this process grows past `bytes` (RLIMIT_FSIZE):
// a write beyond fails with "File too large" instead of raising SIGXFSZ. It
// stands in for a full disk where no small file system can be mounted.
// isSet() is false where the limit cannot be set (not Linux).
#ifdef __linux__
#include <csignal>
#include <sys/resource.h>
#endif

class FileSizeLimit
{
public:
    explicit FileSizeLimit(unsigned long bytes)
    {
#ifdef __linux__
        if (::getrlimit(RLIMIT_FSIZE, &m_old) != 0)
            return;
        rlimit low = m_old;
        low.rlim_cur = bytes;
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        m_set = ::setrlimit(RLIMIT_FSIZE, &low) == 0;
        if (!m_set)
            std::signal(SIGXFSZ, m_previousHandler);
#else
        (void)bytes;
#endif
    }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isSet() const { return m_set; }
    void lift()
    {
#ifdef __linux__
        if (!m_set)
            return;
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_previousHandler);
        m_set = false;
#endif
    }

private:
    bool m_set = false;
#ifdef __linux__
    rlimit m_old{};
    void (*m_previousHandler)(int) = nullptr;
#endif
};
