#!/usr/bin/python3 -I
"""A simulated analyser of the Skarveth line (generation 3) on a serial line.

    skarveth_analyser_responder.py <device> [--serial TEXT] [--application ID]
                                            [--type TEXT]

Reads zero-terminated commands from the terminal device and answers them
framed as a generation-3 analyser does: a two-byte big-endian length, the
payload and eight trailing bytes.

    DATA1   header lines (device type --type, "M4150 R2" unless given), the
            running measurement application (id 115) and a flue-gas
            measurement whose values move with every request
    DISP_   the screen: a 240 x 320 BMP of 4 bits per pixel with the values,
            every 0x5F byte sent as a comma (the file holds no comma of its
            own); a key code other than 000 counts a key press, which the
            screen shows with the last command
    SETUP_, SETUPEXT_
            settings packages: answered "ACK" and, with --log, each package
            written to the log file as one line (its bytes as hex)
    QUIT    ends the program
    other   a framed answer whose payload is "OK:" and the command

Prints "ready" once the terminal is open and set to raw mode.
"""
import argparse
import datetime
import math
import os
import struct
import sys
import termios
import time
import tty

TRAILER = b"#" * 8


def framed(payload: bytes) -> bytes:
    return len(payload).to_bytes(2, "big") + payload + TRAILER


def measured_values(request: int):
    swing = math.sin(request / 3.0)
    return [
        (5, "T flue gas", "%.1f" % (182.4 + 6.0 * swing), "C"),
        (7, "T air", "%.1f" % (21.3 + 0.2 * swing), "C"),
        (26, "O2", "%.1f" % (4.6 + 0.4 * math.cos(request / 4.0)), "%"),
        (27, "CO", "%d" % (38 + (request * 7) % 11), "ppm"),
        (36, "CO2", "%.1f" % (11.4 - 0.3 * swing), "%"),
        (12, "Draught", "%.2f" % (-0.12 + 0.02 * swing), "hPa"),
    ]


def data1_payload(request: int, serial: str, application: int, device_type: str) -> bytes:
    now = datetime.datetime.now()
    lines = [
        "240;Quelvaris GmbH",
        "241;" + device_type,
        "242;2.01.4",
        "243;Mar 14 2023",
        "248;" + serial,
        "115;%d" % application,
        "1;" + now.strftime("%d.%m.%y"),
        "2;" + now.strftime("%H:%M:%S"),
    ]
    lines += ["%d;%s" % (ident, value) for ident, _, value, _ in measured_values(request)]
    return ("\r\n".join(lines) + "\r\n").encode("ascii")


# A 5 x 8 font of the printable ASCII characters, column by column, bit 0 at
# the top (the demo analysers' screens use the same one).
FONT = bytes.fromhex(
    "0000000000" "00005f0000" "0007000700" "147f147f14" "242a7f2a12" "2313086462" "3649562050"
    "0008070300" "001c224100" "0041221c00" "2a1c7f1c2a" "08083e0808" "0080703000" "0808080808"
    "0000606000" "2010080402" "3e5149453e" "00427f4000" "7249494946" "2141494d33" "1814127f10"
    "2745454539" "3c4a494931" "4121110907" "3649494936" "464949291e" "0000140000" "0040340000"
    "0008142241" "1414141414" "0041221408" "0201590906" "3e415d594e" "7c1211127c" "7f49494936"
    "3e41414122" "7f4141413e" "7f49494941" "7f09090901" "3e41415173" "7f0808087f" "00417f4100"
    "2040413f01" "7f08142241" "7f40404040" "7f021c027f" "7f0408107f" "3e4141413e" "7f09090906"
    "3e4151215e" "7f09192946" "2649494932" "03017f0103" "3f4040403f" "1f2040201f" "3f4038403f"
    "6314081463" "0304780403" "6159494d43" "007f414141" "0204081020" "004141417f" "0402010204"
    "4040404040" "0003070800" "2054547840" "7f28444438" "3844444428" "384444287f" "3854545418"
    "00087e0902" "18a4a49c78" "7f08040478" "00447d4000" "2040403d00" "7f10284400" "00417f4000"
    "7c04780478" "7c08040478" "3844444438" "fc18242418" "18242418fc" "7c08040408" "4854545424"
    "04043f4424" "3c4040207c" "1c2040201c" "3c4030403c" "4428102844" "4c9090907c" "4464544c44"
    "0008364100" "0000770000" "0041360800" "0201020402")
WIDTH, HEIGHT = 240, 320
# Palette (blue, green, red, 0); entry 2 is never drawn, so no byte is 0x2C.
PALETTE = [(0, 0, 0), (0xB8, 0x5E, 0x00), (0x40, 0x40, 0x40), (0xFF, 0xE5, 0xCC), (0xFF, 0xFF, 0xFF),
           (0x20, 0x20, 0x20), (0x80, 0x80, 0x80), (0x00, 0xA0, 0xFF), (0x40, 0xA0, 0x30), (0xF8, 0xF4, 0xF0)]
PALETTE += [(0x10, 0x10, 0x10)] * (16 - len(PALETTE))
BLUE, SELECTION, WHITE, TEXT, GREY, BACKGROUND = 1, 3, 4, 5, 6, 9


class Canvas:
    def __init__(self):
        self.pixels = bytearray([BACKGROUND]) * (WIDTH * HEIGHT)

    def fill(self, x, y, width, height, colour):
        x0, x1 = max(0, x), min(WIDTH, x + width)
        if x1 <= x0:
            return
        for row in range(max(0, y), min(HEIGHT, y + height)):
            start = row * WIDTH
            self.pixels[start + x0:start + x1] = bytes([colour]) * (x1 - x0)

    def text(self, x, y, text, scale, colour):
        for character in text:
            code = ord(character) if 32 <= ord(character) < 127 else ord("?")
            glyph = FONT[(code - 32) * 5:(code - 32) * 5 + 5]
            for column, bits in enumerate(glyph):
                for bit in range(8):
                    if bits & (1 << bit):
                        self.fill(x + column * scale, y + bit * scale, scale, scale, colour)
            x += 6 * scale

    def bitmap(self) -> bytes:
        header_size = 14 + 40 + 64
        image_size = WIDTH // 2 * HEIGHT
        header = b"BM" + struct.pack("<IHHI", header_size + image_size, 0, 0, header_size)
        header += struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 4, 0, image_size, 2835, 2835, 16, 0)
        header += b"".join(bytes([b, g, r, 0]) for b, g, r in PALETTE)
        rows = []
        for y in range(HEIGHT - 1, -1, -1):
            line = self.pixels[y * WIDTH:(y + 1) * WIDTH]
            rows.append(bytes((line[i] << 4) | line[i + 1] for i in range(0, WIDTH, 2)))
        return header + b"".join(rows)


def screen_payload(request: int, device_type: str, keys: int, last_key: str) -> bytes:
    canvas = Canvas()
    canvas.fill(0, 0, WIDTH, 28, BLUE)
    canvas.text(6, 6, device_type[:19], 2, WHITE)
    canvas.text(6, 34, datetime.datetime.now().strftime("%H:%M:%S"), 1, GREY)
    for row, (_, name, value, unit) in enumerate(measured_values(request)):
        y = 48 + row * 30
        if row == keys % 6:
            canvas.fill(0, y, WIDTH, 30, SELECTION)
        canvas.text(6, y + 2, name, 1, GREY)
        shown = value + " " + unit
        canvas.text(WIDTH - 6 - len(shown) * 12, y + 12, shown, 2, TEXT)
    canvas.fill(0, HEIGHT - 24, WIDTH, 24, BLUE)
    canvas.text(6, HEIGHT - 16, ("keys %d  last %s" % (keys, last_key))[:38], 1, WHITE)
    return canvas.bitmap().replace(b"_", b",")


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("device")
    parser.add_argument("--serial", default="07-15-00042")
    parser.add_argument("--application", type=int, default=10)
    parser.add_argument("--type", default="M4150 R2")
    parser.add_argument("--log", default="")
    args = parser.parse_args()

    fd = os.open(args.device, os.O_RDWR | os.O_NOCTTY)
    try:
        tty.setraw(fd, termios.TCSANOW)
    except termios.error:
        pass
    print("ready", flush=True)

    pending = b""
    requests = 0
    keys = 0
    last_key = "-"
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
                reply = framed(data1_payload(requests, args.serial, args.application, args.type))
            elif command.startswith(b"DISP_"):
                requests += 1
                if command != b"DISP_000":
                    keys += 1
                    last_key = command.decode("ascii", "replace")[5:]
                reply = framed(screen_payload(requests, args.type, keys, last_key))
            elif command.startswith(b"SETUP_") or command.startswith(b"SETUPEXT_"):
                if args.log:
                    with open(args.log, "a", encoding="ascii") as log:
                        log.write(command.hex() + "\n")
                reply = framed(b"ACK")
            else:
                reply = framed(b"OK:" + command)
            os.write(fd, reply)


if __name__ == "__main__":
    sys.exit(main())
