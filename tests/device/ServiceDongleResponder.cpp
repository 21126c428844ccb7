// A simulated service dongle (an ESP-AT Bluetooth LE module behind a USB-serial
// bridge) on a terminal device, for the tests of the service dongle driver.
// Reads commands ended by "\r\n" and answers as the module does.
//
//   service_dongle_responder <device> [--mode dongle|modem|okay|silent]
//       [--log FILE] [--split COMMAND] [--error COMMAND] [--ready-file FILE]
//
// Modes:
//   dongle   the module: "AT+GMR" names the AT version, "AT+RST" answers OK
//            and later "ready", every other command OK
//   modem    another device on the same bridge: "AT" OK, everything else ERROR
//   okay     answers OK to everything, "AT+GMR" without a version
//   silent   never answers
// --log FILE        every received command is appended to FILE as one line
// --split COMMAND   the OK of COMMAND comes in two pieces ("\r\nO", then 200 ms later "K\r\n")
// --error COMMAND   the module refuses COMMAND with ERROR
// --ready-file FILE after "AT+RST", "ready" is sent only once FILE exists
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include "../support/connection/RawTerminal.h"

namespace {

std::string mode = "dongle";
std::string logPath;
std::string splitCommand;
std::string errorCommand;
std::string readyFile;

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

void logCommand(const std::string &command)
{
    if (logPath.empty())
        return;
    if (FILE *f = std::fopen(logPath.c_str(), "a")) {
        std::fprintf(f, "%s\n", command.c_str());
        std::fclose(f);
    }
}

bool fileExists(const std::string &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

void sendOk(int fd, const std::string &command)
{
    using namespace std::chrono_literals;
    if (command == splitCommand) {
        writeAll(fd, "\r\nO");
        std::this_thread::sleep_for(200ms);
        writeAll(fd, "K\r\n");
    } else {
        writeAll(fd, "\r\nOK\r\n");
    }
}

// Returns true when a "ready" is now due.
bool answer(int fd, const std::string &command)
{
    if (mode == "silent")
        return false;
    if (mode == "modem") {
        writeAll(fd, command == "AT" ? "\r\nOK\r\n" : "\r\nERROR\r\n");
        return false;
    }
    if (mode == "okay") {
        sendOk(fd, command);
        return false;
    }
    if (command == errorCommand) {
        writeAll(fd, "\r\nERROR\r\n");
        return false;
    }
    if (command == "AT+GMR") {
        writeAll(fd, "AT version:2.4.0.0(s-4c6eb65 - ESP32C3 - May 20 2022 03:12:58)\r\n"
                     "SDK version:qa-test-v4.3.3-20220423\r\n"
                     "compile time(5641e0ad):May 20 2022 11:13:45\r\n"
                     "Bin version:2.4.0(MINI-1)\r\n\r\nOK\r\n");
        return false;
    }
    sendOk(fd, command);
    return command == "AT+RST";
}
} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <device> [--mode M] [--log FILE] [--split CMD] [--ready-file FILE]\n",
                     argv[0]);
        return 2;
    }
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--mode") == 0)
            mode = argv[i + 1];
        else if (std::strcmp(argv[i], "--log") == 0)
            logPath = argv[i + 1];
        else if (std::strcmp(argv[i], "--split") == 0)
            splitCommand = argv[i + 1];
        else if (std::strcmp(argv[i], "--error") == 0)
            errorCommand = argv[i + 1];
        else if (std::strcmp(argv[i], "--ready-file") == 0)
            readyFile = argv[i + 1];
    }
    const int fd = openRawTerminal(argv[1]);
    if (fd < 0)
        return 1;

    std::string input;
    bool readyDue = false;
    char buffer[512];
    for (;;) {
        if (readyDue && (readyFile.empty() || fileExists(readyFile))) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the module boots
            writeAll(fd, "\r\nready\r\n");
            readyDue = false;
        }
        pollfd p {fd, POLLIN, 0};
        const int polled = ::poll(&p, 1, readyDue ? 10 : 100);
        if (polled <= 0)
            continue;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // The other side closed its end; wait for it to open it again.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        input.append(buffer, size_t(n));
        size_t end;
        while ((end = input.find("\r\n")) != std::string::npos) {
            const std::string command = input.substr(0, end);
            input.erase(0, end + 2);
            if (command.empty())
                continue;
            logCommand(command);
            if (answer(fd, command))
                readyDue = true;
        }
    }
}
