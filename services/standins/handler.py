"""One connection: finds each request's answer, records the request, and misbehaves as the rules say."""

import io
import time
from contextlib import suppress
from http import HTTPStatus
from http.server import BaseHTTPRequestHandler
from urllib.parse import unquote, urlsplit

from . import answers

BLOCK = 1 << 20  # bytes
STALL_CHECK_INTERVAL = 0.01  # seconds


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True

    def handle(self):
        with suppress(OSError):  # clients hang up, and refuse certificates that they do not trust
            super().handle()

    def log_message(self, *_):
        """requests.jsonl is the log."""

    def do_GET(self):
        address = urlsplit(self.path)
        path = unquote(address.path)
        body = self.rfile.read(int(self.headers.get("Content-Length", 0))).decode(errors="replace")
        rule = self.server.rule_for(path)
        answer = self._answer(path.removeprefix(answers.TEST_PREFIX), body, rule)
        self.server.record(method=self.command, path=path, query=address.query, body=body, status=answer.status,
                           content_type=self.headers.get("Content-Type", ""), headers=sorted(self.headers.keys()))
        with answer.body:
            self._send(answer, path, rule)

    do_HEAD = do_POST = do_GET

    def _answer(self, path, body, rule):
        if "status" in rule:
            return answers.Answer.refusal(rule["status"])
        if "redirect" in rule:
            return answers.Answer.refusal(HTTPStatus.FOUND)
        if "body" in rule:
            return answers.Answer.text(rule["body"])
        if self.command == "POST":
            return answers.posted(path, body, self.server.api_key)
        return answers.static_file(path, self.server.roots, self.server.origin)

    def _send(self, answer, path, rule):
        if rule.get("stall"):
            self._stall(path, rule)
        length = answer.body.seek(0, io.SEEK_END)
        answer.body.seek(0)
        self.send_response(answer.status)
        self.send_header("Content-Type", answer.content_type)
        if rule.get("endless"):
            self._send_without_end(answer.body)
            return
        self.send_header("Content-Length", str(length))
        if "redirect" in rule:
            self.send_header("Location", rule["redirect"])
        self.end_headers()
        if self.command == "HEAD":
            return

        self._copy(answer.body, min(length, rule.get("cut_after", rule.get("stall_after", length))))
        if "cut_after" in rule:
            self.close_connection = True
        elif "stall_after" in rule:
            self._stall(path, rule)
            self._copy(answer.body, length)

    def _send_without_end(self, body):
        """The answer again and again, with no length announced, until the client hangs up."""
        self.send_header("Connection", "close")
        self.end_headers()
        self.close_connection = True
        piece = body.read() or b"x"
        block = piece * (BLOCK // len(piece) + 1)
        while True:
            self.wfile.write(block)

    def _copy(self, body, end):
        while block := body.read(min(BLOCK, end - body.tell())):
            self.wfile.write(block)

    def _stall(self, path, rule):
        while self.server.rule_for(path) == rule:
            time.sleep(STALL_CHECK_INTERVAL)
