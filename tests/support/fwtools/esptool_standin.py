#!/usr/bin/python3
"""Stand-in for the ESP32 flashing tool in the tests: takes the same command
line and prints the same kind of output, without hardware.

    esptool -p <port> -b <baud> --connect-attempts 1 write_flash 0x0 <image>

Environment:
  TAMVORIN_FLASHER_MODE     success (default), noconnect, writefail, crash,
                            unverified (writes, but ends without the
                            verification line and with code 0)
  TAMVORIN_FLASHER_FLASH    file that receives the image ("the chip's flash")
  TAMVORIN_FLASHER_ARGS     file that receives the arguments, one a line
  TAMVORIN_FLASHER_DELAY_MS pause between progress lines (default 0)

The output leaves the process in odd pieces, so that lines arrive split over
several reads, as they do from the real tool.
"""
import os
import signal
import sys
import time


def out(text):
    data = text.encode("utf-8")
    # Pieces of 7 bytes: line ends fall anywhere in a read.
    for i in range(0, len(data), 7):
        sys.stdout.buffer.write(data[i:i + 7])
        sys.stdout.buffer.flush()


def main(argv):
    args_file = os.environ.get("TAMVORIN_FLASHER_ARGS")
    if args_file:
        with open(args_file, "w", encoding="utf-8") as f:
            f.write("\n".join(argv) + "\n")
    if (len(argv) != 9 or argv[0] != "-p" or argv[2] != "-b" or argv[4] != "--connect-attempts"
            or argv[6] != "write_flash" or argv[7] != "0x0"):
        out("usage: esptool -p PORT -b BAUD --connect-attempts 1 write_flash 0x0 IMAGE\n")
        return 2
    port, baud, image = argv[1], argv[3], argv[8]
    mode = os.environ.get("TAMVORIN_FLASHER_MODE", "success")
    delay = int(os.environ.get("TAMVORIN_FLASHER_DELAY_MS", "0")) / 1000.0

    out("esptool stand-in v1.0\n")
    out("Serial port %s\n" % port)
    out("Connecting...")
    if mode == "noconnect":
        out("......\n\nA fatal error occurred: Failed to connect to Espressif device: "
            "No serial data received.\nFor troubleshooting steps visit the manual.\n")
        return 2
    out("\nChip is ESP32-S3 (revision v0.1)\nChanging baud rate to %s\nChanged.\n" % baud)
    try:
        with open(image, "rb") as f:
            data = f.read()
    except OSError as error:
        out("A fatal error occurred: %s\n" % error)
        return 2
    out("Flash will be erased from 0x00000000 to 0x%08x...\n" % max(len(data) - 1, 0))
    blocks = max(1, (len(data) + 4095) // 4096)
    for block in range(blocks):
        percent = (block * 100) // blocks
        out("Writing at 0x%08x... (%d %%)\n" % (block * 4096, percent))
        if delay:
            time.sleep(delay)
        if mode == "writefail" and block >= blocks // 2:
            out("\nA fatal error occurred: Packet content transfer stopped (received 8 bytes)\n")
            return 2
        if mode == "crash" and block >= blocks // 2:
            sys.stdout.flush()
            os.kill(os.getpid(), signal.SIGKILL)
    out("Writing at 0x%08x... (100 %%)\n" % ((blocks - 1) * 4096))
    flash = os.environ.get("TAMVORIN_FLASHER_FLASH")
    if flash:
        with open(flash, "wb") as f:
            f.write(data)
    out("Wrote %d bytes at 0x00000000 in 0.1 seconds...\n" % len(data))
    if mode == "unverified":
        out("\nLeaving...\n")
        return 0
    out("Hash of data verified.\n\nLeaving...\nHard resetting via RTS pin...\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
