"""Where the content build puts its files."""

import json

from .errors import ContentError


class Output:
    """The build folder. A file is rewritten only when it changes, and files of earlier builds are cleared away."""

    def __init__(self, folder):
        self.folder = folder
        self.written = {}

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
        return document

    def remove_stale_files(self):
        for top in {path.split("/")[0] for path in self.written}:
            for found in (self.folder / top).rglob("*"):
                if found.is_file() and found.relative_to(self.folder).as_posix() not in self.written:
                    found.unlink()
