// A simulated analyser on a serial line, for tests and benchmarks of the serial
// transports: reads zero-terminated commands from a terminal device and answers
// them framed as an analyser of the chosen generation does.
//
//   serial_analyser_responder <device> [--generation 1|2|3] [--serial TEXT]
//       [--reply normal|noise|flood]
//
// Commands:
//   DATA1     the value list, with model name and serial number lines
//             (--reply noise: a length-framed frame of binary noise first;
//              --reply flood: 4 MB that never end a reply instead)
//   SILENT    no answer at all
//   SLOW      a length-framed answer "OK:SLOW" and 60 letters, in three pieces, 50 ms apart
//   LATE      the DATA1 answer after 400 ms
//   DISP_LATE... "OK:" and the command after 400 ms
//   QUIT      ends the program
//   other     a length-framed answer whose payload is "OK:" and the command
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include "RawTerminal.h"

namespace {

int generation = 3;
std::string serialNumber = "SN4711";
std::string replyKind = "normal";

std::string lengthFramed(const std::string &payload)
{
    std::string framed;
    framed += char((payload.size() >> 8) & 0xff);
    framed += char(payload.size() & 0xff);
    framed += payload;
    framed += std::string(8, '#'); // the bytes the analysers send after the payload
    return framed;
}

std::string data1Reply()
{
    switch (generation) {
    case 1: {
        // No length: the reply ends with a line feed and a zero byte. A line "243;"
        // comes before the serial number line "3;".
        std::string lines = "80;PELVANTIX N5\n243;17\n3;" + serialNumber + "\n1;20.5\n2;0.0\n";
        return std::string("\x01\x02", 2) + lines + std::string(1, '\0');
    }
    case 2:
        return lengthFramed("80;DORVANTIX R2\r\n244;" + serialNumber + "\r\n1;20.5\r\n2;0.0\r\n");
    default:
        return lengthFramed("241;M4150 R2\r\n248;" + serialNumber + "\r\n1;20.5\r\n2;0.0\r\n");
    }
}

bool writeAll(int fd, const std::string &bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

void answer(int fd, const std::string &command)
{
    using namespace std::chrono_literals;
    if (command == "DATA1" && replyKind == "flood") {
        // A generation 1 marker and then bytes without the end mark, without end.
        std::string chunk = "80;PELVANTIX N5 ";
        while (chunk.size() < 4096)
            chunk += chunk;
        for (int i = 0; i < 1024; ++i) {
            if (!writeAll(fd, chunk))
                break;
        }
    } else if (command == "DATA1") {
        if (replyKind == "noise") {
            std::string noise;
            for (int i = 0; i < 40; ++i)
                noise += char((i * 37 + 11) & 0xff);
            writeAll(fd, lengthFramed(noise));
        }
        writeAll(fd, data1Reply());
    } else if (command.rfind("DISP_LATE", 0) == 0) {
        std::this_thread::sleep_for(400ms);
        writeAll(fd, lengthFramed("OK:" + command));
    } else if (command == "SILENT") {
    } else if (command == "SLOW") {
        // Not the DATA1 answer: that is no reply to any other command.
        const std::string reply = lengthFramed("OK:SLOW" + std::string(60, 'x'));
        const size_t third = reply.size() / 3;
        writeAll(fd, reply.substr(0, third));
        std::this_thread::sleep_for(50ms);
        writeAll(fd, reply.substr(third, third));
        std::this_thread::sleep_for(50ms);
        writeAll(fd, reply.substr(2 * third));
    } else if (command == "LATE") {
        std::this_thread::sleep_for(400ms);
        writeAll(fd, data1Reply());
    } else {
        writeAll(fd, lengthFramed("OK:" + command));
    }
}
} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <device> [--generation N] [--serial TEXT]\n", argv[0]);
        return 2;
    }
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--generation") == 0)
            generation = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--serial") == 0)
            serialNumber = argv[i + 1];
        else if (std::strcmp(argv[i], "--reply") == 0)
            replyKind = argv[i + 1];
    }
    const int fd = openRawTerminal(argv[1]);
    if (fd < 0)
        return 1;

    std::string command;
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // The other side closed its end; wait for it to open it again.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        for (ssize_t i = 0; i < n; ++i) {
            if (buffer[i] != '\0') {
                command += buffer[i];
                continue;
            }
            if (command == "QUIT")
                return 0;
            answer(fd, command);
            command.clear();
        }
    }
}
