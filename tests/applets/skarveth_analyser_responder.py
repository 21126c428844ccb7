#!/usr/bin/python3 -I
"""A simulated analyser of the Skarveth line (generation 3) on a serial line.

    skarveth_analyser_responder.py <device> [--serial TEXT] [--application ID]

Reads zero-terminated commands from the terminal device and answers them
framed as a generation-3 analyser does: a two-byte big-endian length, the
payload and eight trailing bytes.

    DATA1   header lines, the running measurement application (id 115) and
            a flue-gas measurement whose values move with every request
    QUIT    ends the program
    other   a framed answer whose payload is "OK:" and the command

Prints "ready" once the terminal is open and set to raw mode.
"""
import argparse
import datetime
import math
import os
import sys
import termios
import time
import tty

TRAILER = b"#" * 8


def framed(payload: bytes) -> bytes:
    return len(payload).to_bytes(2, "big") + payload + TRAILER


def data1_payload(request: int, serial: str, application: int) -> bytes:
    now = datetime.datetime.now()
    swing = math.sin(request / 3.0)
    flue_temperature = 182.4 + 6.0 * swing
    air_temperature = 21.3 + 0.2 * swing
    oxygen = 4.6 + 0.4 * math.cos(request / 4.0)
    carbon_monoxide = 38 + (request * 7) % 11
    carbon_dioxide = 11.4 - 0.3 * swing
    draught = -0.12 + 0.02 * swing
    lines = [
        "240;Quelvaris GmbH",
        "241;M4150 R2",
        "242;2.01.4",
        "243;Mar 14 2023",
        "248;" + serial,
        "115;%d" % application,
        "1;" + now.strftime("%d.%m.%y"),
        "2;" + now.strftime("%H:%M:%S"),
        "5;%.1f" % flue_temperature,
        "7;%.1f" % air_temperature,
        "26;%.1f" % oxygen,
        "27;%d" % carbon_monoxide,
        "36;%.1f" % carbon_dioxide,
        "12;%.2f" % draught,
    ]
    return ("\r\n".join(lines) + "\r\n").encode("ascii")


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("device")
    parser.add_argument("--serial", default="07-15-00042")
    parser.add_argument("--application", type=int, default=10)
    args = parser.parse_args()

    fd = os.open(args.device, os.O_RDWR | os.O_NOCTTY)
    try:
        tty.setraw(fd, termios.TCSANOW)
    except termios.error:
        pass
    print("ready", flush=True)

    pending = b""
    requests = 0
    while True:
        try:
            chunk = os.read(fd, 512)
        except InterruptedError:
            continue
        except OSError:
            chunk = b""
        if not chunk:
            # The program closed its end; it may open it again.
            time.sleep(0.005)
            continue
        pending += chunk
        while b"\0" in pending:
            command, pending = pending.split(b"\0", 1)
            if command == b"QUIT":
                return 0
            if command == b"DATA1":
                requests += 1
                reply = framed(data1_payload(requests, args.serial, args.application))
            else:
                reply = framed(b"OK:" + command)
            os.write(fd, reply)


if __name__ == "__main__":
    sys.exit(main())
