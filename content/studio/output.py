"""Where the content build puts its files."""

import json

from .errors import ContentError


def _named_files(document):
    for symbol in document["symbols"].values():
        yield from (named["file"] for named in [symbol, *symbol.get("sounds", [])] if "file" in named)
        for layer in symbol.get("layers", []):
            yield from (f"{placed['symbol'].split('#')[0]}.movie" for placed in layer if "#" in placed["symbol"])


class Output:
    """The build folder. A file is rewritten only when it changes, and files of earlier builds are cleared away."""

    def __init__(self, folder):
        self.folder = folder
        self.written = {}
        self.named = {}  # each file that a movie names: the first movie to do so

    def file(self, path, data):
        """Writes text or bytes to a path such as "assets/alerts.xml"."""
        data = data.encode() if isinstance(data, str) else data
        if path in self.written:
            if self.written[path] != data:
                raise ContentError(f"{path}: made twice, with different contents")
            return
        self.written[path] = data
        target = self.folder / path
        if not target.is_file() or target.read_bytes() != data:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(data)

    def movie(self, movie):
        """Writes a movie and its art, and returns its JSON document."""
        document, files = movie.compile()
        for path, data in files.items():
            self.file(path, data)
        self.file(f"{movie.path}.movie", json.dumps(document, separators=(",", ":"), ensure_ascii=False))
        for path in _named_files(document):
            self.named.setdefault(path, movie.path)
        return document

    def check_named_files(self):
        """Once everything is written: fails if a movie names art, a sound or another movie that the build lacks."""
        for path, movie in self.named.items():
            if path not in self.written:
                raise ContentError(f"{movie}: it names {path}, which the build lacks")

    def remove_stale_files(self):
        for top in {path.split("/")[0] for path in self.written}:
            for found in (self.folder / top).rglob("*"):
                if found.is_file() and found.relative_to(self.folder).as_posix() not in self.written:
                    found.unlink()
