#!/usr/bin/env python3
"""A data server for tests: serves the files of a folder on 127.0.0.1, on a port of the system's choice, which
it writes to the folder's file "port". It appends each request's method, target and client name to "requests.log", so a
request through a proxy shows its whole URL, and serves such a request as a plain one.

The folder's file "routes" may give a path other behaviour, one line each:
    cut PATH COUNT    announces the whole length, sends COUNT bytes and closes
    hold PATH         sends the whole body, then holds the connection open for a minute
    status PATH CODE  answers CODE with a short page
    endless PATH      announces no length and sends the file over and over, until the client goes (a minute at most)
    trickle PATH SEC  announces the whole length and sends one byte every SEC seconds (a minute at most)
    announce PATH N   announces the length N, sends the file and closes
"""
import http.server
import os
import sys
import time
import urllib.parse

FOLDER = os.path.abspath(sys.argv[1])


def routes():
    try:
        with open(os.path.join(FOLDER, "routes"), encoding="utf-8") as lines:
            return {words[1]: words for words in (line.split() for line in lines) if len(words) >= 2}
    except FileNotFoundError:
        return {}


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *arguments):
        pass

    def do_GET(self):
        with open(os.path.join(FOLDER, "requests.log"), "a", encoding="utf-8") as log:
            log.write(f"{self.command} {self.path} {self.headers.get('User-Agent', '')}\n")
        path = urllib.parse.urlsplit(self.path).path if "://" in self.path else self.path
        route = routes().get(path, [])
        if route and route[0] == "status":
            return self.answer(int(route[2]), b"<html>Not here</html>")
        file = os.path.normpath(os.path.join(FOLDER, urllib.parse.unquote(path).lstrip("/")))
        if not file.startswith(FOLDER + os.sep) or not os.path.isfile(file):
            return self.answer(404, b"<html>Not found</html>")
        kind = route[0] if route else ""
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if kind != "endless":
            length = route[2] if kind == "announce" else str(os.path.getsize(file))
            self.send_header("Content-Length", length)
        self.end_headers()
        with open(file, "rb") as source:
            if kind in ("endless", "trickle"):
                return self.send_slowly(source.read(), kind, float(route[2]) if kind == "trickle" else 0)
            if kind == "announce":
                self.wfile.write(source.read())
                self.close_connection = True
                return
            if route and route[0] == "cut":
                self.wfile.write(source.read(int(route[2])))
                self.close_connection = True
                return
            self.connection.sendfile(source)
        if route and route[0] == "hold":
            time.sleep(60)

    def send_slowly(self, body, kind, seconds):
        self.close_connection = True
        end = time.monotonic() + 60
        try:
            while time.monotonic() < end and body:
                if kind == "endless":
                    self.wfile.write(body)
                else:
                    for byte in body:
                        self.wfile.write(bytes([byte]))
                        self.wfile.flush()
                        time.sleep(seconds)
                        if time.monotonic() >= end:
                            break
                    return
        except (BrokenPipeError, ConnectionResetError):
            pass

    def answer(self, code, page):
        self.send_response(code)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(page)))
        self.end_headers()
        self.wfile.write(page)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True


server = Server(("127.0.0.1", 0), Handler)
written = os.path.join(FOLDER, "port.new")
with open(written, "w", encoding="utf-8") as port:
    port.write(str(server.server_address[1]))
os.replace(written, os.path.join(FOLDER, "port"))
server.serve_forever()
