#!/usr/bin/env python3
"""Relays one protocol between a client and a server on 127.0.0.1 and records each PDU it sees.

    proxy.py MODE LISTEN_PORT SERVER_PORT RECORD_FILE

MODE says how PDUs are cut from the traffic: `udp`, one PDU per datagram (SNMP); `tcp-record`, a
four-byte length before each PDU (Kerberos over TCP); `tcp-ber`, back-to-back BER values of
definite length (LDAP). Each PDU becomes one line `c2s CONNECTION HEX` or `s2c CONNECTION HEX` of
RECORD_FILE, CONNECTION numbering the client's connection (over UDP, its address), written as it
passes, so that whatever the test stops at has been kept. The record file is created once the
port is bound. The proxy runs until it is killed.
"""

import socket
import sys
import threading

HOST = "127.0.0.1"
lock = threading.Lock()


def record(out, direction, connection, pdu):
    with lock:
        out.write(f"{direction} {connection} {pdu.hex()}\n")
        out.flush()


def ber_length(buffer):
    """The length of the first BER value in buffer, or None while it is incomplete."""
    i = 1
    if len(buffer) < 2:
        return None
    if buffer[0] & 0x1F == 0x1F:
        while i < len(buffer) and buffer[i] & 0x80:
            i += 1
        i += 1
    if i >= len(buffer):
        return None
    first = buffer[i]
    i += 1
    if first < 0x80:
        length = first
    elif first == 0x80:
        raise ValueError("indefinite length")
    else:
        count = first & 0x7F
        if len(buffer) < i + count:
            return None
        length = int.from_bytes(buffer[i : i + count], "big")
        i += count
    return i + length if len(buffer) >= i + length else None


def record_length(buffer):
    if len(buffer) < 4:
        return None
    total = 4 + int.from_bytes(buffer[:4], "big")
    return total if len(buffer) >= total else None


def cut(mode, buffer):
    """The PDUs at the front of buffer (what the record file keeps of each), and what is left."""
    pdus = []
    while True:
        size = (record_length if mode == "tcp-record" else ber_length)(buffer)
        if size is None:
            return pdus, buffer
        pdus.append(buffer[4:size] if mode == "tcp-record" else buffer[:size])
        buffer = buffer[size:]


def pipe(mode, source, sink, out, direction, connection):
    buffer = b""
    try:
        while data := source.recv(65536):
            sink.sendall(data)
            pdus, buffer = cut(mode, buffer + data)
            for pdu in pdus:
                record(out, direction, connection, pdu)
    except OSError:
        pass
    finally:
        for sock in (source, sink):
            try:
                sock.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


def serve_tcp(mode, listener, server_port, out):
    connection = 0
    while True:
        client, _ = listener.accept()
        connection += 1
        server = socket.create_connection((HOST, server_port))
        for source, sink, direction in ((client, server, "c2s"), (server, client, "s2c")):
            args = (mode, source, sink, out, direction, connection)
            threading.Thread(target=pipe, args=args, daemon=True).start()


def serve_udp(listener, server_port, out):
    upstreams = {}

    def answer(upstream, client, connection):
        while True:
            data = upstream.recv(65536)
            record(out, "s2c", connection, data)
            listener.sendto(data, client)

    while True:
        data, client = listener.recvfrom(65536)
        if client not in upstreams:
            upstream = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
            upstream.connect((HOST, server_port))
            upstreams[client] = (upstream, len(upstreams) + 1)
            threading.Thread(target=answer, args=(upstream, client, len(upstreams)), daemon=True).start()
        upstream, connection = upstreams[client]
        record(out, "c2s", connection, data)
        upstream.send(data)


def main():
    mode, listen_port, server_port, path = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    if mode == "udp":
        listener = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        listener.bind((HOST, listen_port))
    else:
        listener = socket.create_server((HOST, listen_port))
    # The record file appears once the port is bound: the test waits for it before the clients run.
    with open(path, "a", encoding="ascii") as out:
        if mode == "udp":
            serve_udp(listener, server_port, out)
        else:
            serve_tcp(mode, listener, server_port, out)


main()
