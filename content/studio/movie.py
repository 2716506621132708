"""A movie: a root clip and every symbol that it reaches."""

import json

from .symbols import Borrowed

FORMAT = 1


class Movie:
    """`path` has no extension. `exports` names the symbols that code or other movies ask for."""

    def __init__(self, path, root, *, exports=None, frame_rate=None):
        self.path, self.root, self.exports, self.frame_rate = path, root, exports or {}, frame_rate

    def compile(self):
        """The movie's JSON document, and the art files that it names. Symbols that are alike are written once."""
        given = {symbol: name for name, symbol in {"root": self.root, **self.exports}.items()}
        symbols, files, names, by_text = {}, {}, {}, {}

        def name_of(symbol):
            if isinstance(symbol, Borrowed):
                return symbol.reference
            if symbol not in names:
                described = symbol.describe(name_of)
                name = given.get(symbol) or by_text.setdefault(json.dumps(described), f"s{len(by_text)}")
                names[symbol], symbols[name] = name, described
                files.update(symbol.files())
            return names[symbol]

        for symbol in given:
            name_of(symbol)
        document = {"format": FORMAT, "root": names[self.root], "symbols": symbols}
        if self.frame_rate:
            document["frameRate"] = self.frame_rate
        return document, files
