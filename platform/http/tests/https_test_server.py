#!/usr/bin/python3
"""HTTPS server on 127.0.0.1 for the tests: serves the files of a folder with
the given certificate; any path under /slow/ answers only once the server
stops. Prints "PORT n" when ready and stops when stdin closes."""
import functools
import http.server
import ssl
import sys
import threading

folder, cert, key = sys.argv[1:4]
stopping = threading.Event()


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        if self.path.startswith("/slow/"):
            stopping.wait(60)
            return
        super().do_GET()

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                         functools.partial(Handler, directory=folder))
server.daemon_threads = True
context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
print("PORT %d" % server.server_address[1], flush=True)
sys.stdin.read()
stopping.set()
server.shutdown()
