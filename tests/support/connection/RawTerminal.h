#pragma once

#include <cstdio>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

// For the simulated instruments on a pseudo-terminal: opens the terminal in
// raw mode and says "ready" on standard output, for the test that waits on it.
// Returns the descriptor, or -1 after printing the reason.
inline int openRawTerminal(const char *path)
{
    const int fd = ::open(path, O_RDWR | O_NOCTTY);
    if (fd < 0) {
        std::perror("open");
        return -1;
    }
    termios tio {};
    if (tcgetattr(fd, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(fd, TCSANOW, &tio);
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return fd;
}
