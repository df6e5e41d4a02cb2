"""What the scripts that run the real game share: a time server on this machine, the packaged
content pointed at it, and the game's store read and written while the game is not running."""
import contextlib
import email.utils
import http.server
import os
import sqlite3
import threading
import time


class TimeServer:
    """Answers every request with a Date header: this machine's time moved by `offset` seconds."""

    def __init__(self):
        self.offset = 0
        owner = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                self.send_response_only(200)
                self.send_header("Date", email.utils.formatdate(time.time() + owner.offset, usegmt=True))
                self.send_header("Content-Length", "0")
                self.end_headers()

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    @property
    def url(self):
        return "http://127.0.0.1:%d/date" % self.server.server_address[1]

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def content_overlay(content, target, server_url):
    """The packaged content with only settings/startup.json replaced (links to the rest)."""
    os.makedirs(target)
    for name in os.listdir(content):
        if name != "settings":
            os.symlink(os.path.join(content, name), os.path.join(target, name))
    settings = os.path.join(target, "settings")
    os.makedirs(settings)
    for name in os.listdir(os.path.join(content, "settings")):
        if name != "startup.json":
            os.symlink(os.path.join(content, "settings", name), os.path.join(settings, name))
    with open(os.path.join(settings, "startup.json"), "w") as startup:
        startup.write('{"serverTimeUrl": "%s", "publicAddressUrl": ""}\n' % server_url)


class Save:
    """The game's store in a data folder: read and written while the game is not running."""

    def __init__(self, folder):
        self.path = os.path.join(folder, "prefs.sqlite")

    @contextlib.contextmanager
    def _store(self):
        # Closed on leaving, not when collected: an open connection keeps the store's side files,
        # which a copy of the folder made meanwhile would see and then miss.
        with contextlib.closing(sqlite3.connect(self.path)) as store, store:
            store.execute("create table if not exists prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)")
            yield store

    def put(self, key, value):
        kind = 0 if isinstance(value, int) else 2
        with self._store() as store:
            store.execute("insert or replace into prefs values(?, ?, ?)", (key, kind, value))

    def get(self, key, default=None):
        with self._store() as store:
            row = store.execute("select value from prefs where key = ?", (key,)).fetchone()
        return default if row is None else row[0]

    def remove(self, key):
        with self._store() as store:
            store.execute("delete from prefs where key = ?", (key,))

    def integrity(self):
        with self._store() as store:
            return store.execute("pragma integrity_check").fetchone()[0]
