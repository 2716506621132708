"""The server, and the files in its folder through which it is set up, steered and watched."""

import json
import secrets
import string
import threading
from socketserver import ThreadingTCPServer

from .answers import TEST_PREFIX
from .certificates import make_context
from .handler import Handler

LOOPBACK = "127.0.0.1"
UPDATE_BASE = "/qvoupdate/infant/"
API_KEY_LENGTH = 19


def last_port(folder):
    """The port of the last run in that folder, or 0."""
    try:
        return int((folder / "port").read_text())
    except (OSError, ValueError):
        return 0


class Server(ThreadingTCPServer):
    allow_reuse_address = True
    daemon_threads = True
    request_queue_size = 64

    def __init__(self, port, folder, content):
        self.folder = folder.resolve()
        self.folder.mkdir(parents=True, exist_ok=True)
        self._config = self.folder / "config.json"
        self._config.unlink(missing_ok=True)
        super().__init__((LOOPBACK, port), Handler)

        self.origin = f"https://{LOOPBACK}:{self.server_address[1]}"
        self.roots = (self.folder / "files", content / "updates", content / "site")
        self.api_key = "".join(secrets.choice(string.ascii_letters + string.digits) for _ in range(API_KEY_LENGTH))
        self._authority = self.folder / "authority.pem"
        self._tls = make_context(self._authority)
        self._requests = self.folder / "requests.jsonl"
        self._requests_lock = threading.Lock()
        self._requests.write_text("")
        (self.folder / "port").write_text(str(self.server_address[1]))
        self._write_config()

    def get_request(self):
        """The handshake is left to the connection's own thread, so that a slow client holds up no other."""
        connection, address = super().get_request()
        return self._tls.wrap_socket(connection, server_side=True, do_handshake_on_connect=False), address

    def server_close(self):
        super().server_close()
        self._config.unlink(missing_ok=True)

    def rule_for(self, path):
        """The last rule of rules.json whose "path" ends this one."""
        try:
            rules = json.loads((self.folder / "rules.json").read_text())
        except FileNotFoundError:
            return {}
        return next((rule for rule in reversed(rules) if path.endswith(rule["path"])), {})

    def record(self, **request):
        with self._requests_lock, self._requests.open("a") as log:
            log.write(json.dumps(request) + "\n")

    def _write_config(self):
        config = {
            "caFile": str(self._authority),
            "orginaltheURL": self.origin + UPDATE_BASE,
            "testURL": self.origin + TEST_PREFIX + UPDATE_BASE,
            "partnerURL": f"{self.origin}/graphql",
            "partnerStagingURL": f"{self.origin}{TEST_PREFIX}/graphql",
            "partnerStoreURL": f"{self.origin}/apps",
            "siteURL": self.origin,
            "theWebLink": f"{self.origin}/apps",
            "probeURL": self.origin,
            "swrveURL": self.origin + "/analytics/{appId}/1/batch",
            "swrveApiKeyGoogle": self.api_key,
        }
        unfinished = self._config.with_suffix(".new")
        unfinished.touch(0o600)
        unfinished.write_text(json.dumps(config, indent=2) + "\n")
        unfinished.replace(self._config)
