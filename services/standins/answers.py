"""What each of the four services answers when all is well."""

import hashlib
import hmac
import io
import json
import mimetypes
import os
import re
from dataclasses import dataclass
from http import HTTPStatus
from pathlib import PurePosixPath
from typing import BinaryIO

PUBLISHED_SITE = b"https://www.wobbet.example"  # as the content build writes it into pages and lists
LINKING_SUFFIXES = {".html", ".xml"}
TEST_PREFIX = "/test"  # below it everything is served again, as the test and staging hosts


@dataclass
class Answer:
    status: int
    body: BinaryIO
    content_type: str = "text/plain"

    @classmethod
    def text(cls, text, status=HTTPStatus.OK, content_type="text/plain"):
        return cls(status, io.BytesIO(text.encode()), content_type)

    @classmethod
    def json(cls, value):
        return cls.text(json.dumps(value), content_type="application/json")

    @classmethod
    def refusal(cls, status):
        return cls.text(f"Status {int(status)}\n", status)


def _member(body, name):
    try:
        return json.loads(body)[name]
    except (ValueError, LookupError, TypeError):
        return None


def partner(body):
    if _member(body, "operationName") != "myQuery":
        return Answer.refusal(HTTPStatus.BAD_REQUEST)
    return Answer.json({"data": {"orrivaneappdeprecationand": {"response": "ok"}}})


def analytics(body, app_id, api_key):
    token = re.fullmatch(r"(\d+)=(\w+)=(\d+)=([0-9a-f]{32})", str(_member(body, "session_token")), re.ASCII)
    if not token or _member(body, "version") != "2" or not isinstance(_member(body, "data"), list):
        return Answer.refusal(HTTPStatus.BAD_REQUEST)
    app, user, time, digest = token.groups()
    expected = hashlib.md5(f"{user}{time}{api_key}".encode()).hexdigest()
    if (app, user) != (app_id, _member(body, "user")) or not hmac.compare_digest(digest, expected):
        return Answer.refusal(HTTPStatus.FORBIDDEN)
    return Answer.json({})


def posted(path, body, api_key):
    if path == "/graphql":
        return partner(body)
    if batch := re.fullmatch(r"/analytics/(\d+)/1/batch", path):
        return analytics(body, batch[1], api_key)
    return Answer.refusal(HTTPStatus.NOT_FOUND)


def _find(path, roots):
    if ".." in PurePosixPath(path).parts:
        return None
    names = (name.lstrip("/") for name in (path, f"{path}.html", f"{path}/index.html"))
    return next((root / name for name in names for root in roots if os.path.isfile(root / name)), None)


def _served_bytes(file, origin):
    return file.read_bytes().replace(PUBLISHED_SITE, origin.encode())


def _with_served_sizes(content_list, folder, roots, origin):
    """A pack's list declares the size of each file as it is served here, with its links changed."""
    def served_size(match):
        file = _find(str(folder / match[1].decode()), roots)
        size = len(_served_bytes(file, origin)) if file and file.suffix in LINKING_SUFFIXES else match[3]
        return b"<filename>%s</filename>%s<size>%s</size>" % (match[1], match[2], str(int(size)).encode())
    return re.sub(rb"<filename>([^<]*)</filename>(\s*)<size>(\d+)</size>", served_size, content_list)


def static_file(path, roots, origin):
    """The file from the first of the folders that has it, with its links to the web site leading to `origin`."""
    file = _find(path, roots)
    if not file:
        return Answer.refusal(HTTPStatus.NOT_FOUND)
    if file.name == "assets.xml" and file.parent.name == "content":
        body = io.BytesIO(_with_served_sizes(_served_bytes(file, origin), PurePosixPath(path).parent, roots, origin))
    elif file.suffix in LINKING_SUFFIXES:
        body = io.BytesIO(_served_bytes(file, origin))
    else:
        body = file.open("rb")
    return Answer(HTTPStatus.OK, body, mimetypes.types_map.get(file.suffix, "application/octet-stream"))
