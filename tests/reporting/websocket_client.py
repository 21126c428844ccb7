#!/usr/bin/python3 -I
"""WebSocket clients for the message server tests, driven over stdin/stdout.

One JSON object per line in each direction. Commands:
  {"cmd": "open", "name": "a", "url": "ws://127.0.0.1:1234/a", "origin": "http://localhost"}
  {"cmd": "send", "name": "a", "text": "..."}       a text message
  {"cmd": "sendbin", "name": "a", "hex": "00ff"}    a binary message
  {"cmd": "close", "name": "a"}
  {"cmd": "reset"}                                  ends every client at once, without closing
                                                    handshakes, and answers "reset": the next
                                                    test's clients start from nothing
  {"cmd": "quit"}                                   ends at once, without closing handshakes
Events:
  {"event": "requested", "name": "a"}               the handshake request is on its way
  {"event": "opened", "name": "a"}
  {"event": "refused", "name": "a", "status": 403}  the server turned the handshake down
  {"event": "text", "name": "a", "text": "..."}
  {"event": "binary", "name": "a", "hex": "..."}
  {"event": "closed", "name": "a", "code": 1008, "reason": "..."}
  {"event": "failed", "name": "a", "error": "..."}
  {"event": "reset", "name": ""}                    after every event of the clients it ended
"""
import asyncio
import json
import os
import sys

from websockets.exceptions import ConnectionClosed, InvalidStatusCode
from websockets.legacy.client import WebSocketClientProtocol, connect


def emit(**event):
    sys.stdout.write(json.dumps(event) + "\n")
    sys.stdout.flush()


def protocol_factory(name):
    class Protocol(WebSocketClientProtocol):
        def write_http_request(self, path, headers):
            super().write_http_request(path, headers)
            emit(event="requested", name=name)

    return Protocol


clients = {}


async def run_client(command):
    name = command["name"]
    try:
        socket = await connect(
            command["url"],
            origin=command.get("origin"),
            create_protocol=protocol_factory(name),
            compression=None,
            max_size=None,
            ping_interval=None,
            open_timeout=30,
        )
    except InvalidStatusCode as error:
        emit(event="refused", name=name, status=error.status_code)
        return
    except Exception as error:  # noqa: BLE001 - every failure is reported to the test
        emit(event="failed", name=name, error=repr(error))
        return
    clients[name] = socket
    emit(event="opened", name=name)
    try:
        async for message in socket:
            if isinstance(message, bytes):
                emit(event="binary", name=name, hex=message.hex())
            else:
                emit(event="text", name=name, text=message)
    except ConnectionClosed:
        pass
    emit(event="closed", name=name, code=socket.close_code, reason=socket.close_reason)


async def main():
    loop = asyncio.get_running_loop()
    tasks = []
    while True:
        line = await loop.run_in_executor(None, sys.stdin.readline)
        if not line:
            break
        command = json.loads(line)
        kind = command["cmd"]
        if kind == "quit":
            # No closing handshakes: the server under test may not be running
            # its event loop while the test waits for this process to end.
            sys.stdout.flush()
            os._exit(0)
        if kind == "reset":
            # As at quit, the server sees its connections drop; the tasks
            # end before the answer, so no event of theirs comes after it.
            for socket in clients.values():
                socket.transport.abort()
            for task in tasks:
                task.cancel()
            await asyncio.gather(*tasks, return_exceptions=True)
            tasks.clear()
            clients.clear()
            emit(event="reset", name="")
            continue
        if kind == "open":
            tasks.append(asyncio.create_task(run_client(command)))
            continue
        socket = clients.get(command["name"])
        if socket is None:
            emit(event="failed", name=command["name"], error="not open")
            continue
        try:
            if kind == "send":
                await socket.send(command["text"])
            elif kind == "sendbin":
                await socket.send(bytes.fromhex(command["hex"]))
            elif kind == "close":
                await socket.close()
        except ConnectionClosed:
            pass
    sys.stdout.flush()
    os._exit(0)


asyncio.run(main())
