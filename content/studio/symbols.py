"""The still things that a clip can place: drawings, rectangles, text, and symbols of other movies."""

import functools
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from .errors import ContentError

ART_FOLDER = Path(__file__).parent.parent / "art"
SVG_NAMESPACE = "http://www.w3.org/2000/svg"
ElementTree.register_namespace("", SVG_NAMESPACE)
ElementTree.register_namespace("xlink", "http://www.w3.org/1999/xlink")


class Symbol:
    """Something that can be placed. One symbol may serve any number of clips and movies."""

    home = (0, 0)  # where it is placed unless told otherwise

    def __init__(self, **members):
        self.members = {key: value for key, value in members.items() if value is not None}

    def describe(self, name_of):
        """Its JSON form. `name_of` gives the name by which the movie being written knows another symbol."""
        return self.members

    def files(self):
        """The files that it names: asset path to bytes."""
        return {}


class Drawing(Symbol):
    """A drawing in a file of its own. See `art` and `parts`."""

    def __init__(self, path, data, pivot=(0, 0)):
        super().__init__(type="art", file=path, origin=list(pivot) if any(pivot) else None)
        self.home = pivot
        self.data = data

    def files(self):
        return {self.members["file"]: self.data}


class Svg(Symbol):
    """A drawing made by the template itself, from SVG elements."""

    def __init__(self, elements):
        super().__init__(type="art", svg=f'<svg xmlns="{SVG_NAMESPACE}" viewBox="0 0 100 100">{elements}</svg>')


class Rect(Symbol):
    """A rectangle. Without a colour it is unseen but still takes presses."""

    def __init__(self, x, y, width, height, color=None, radius=None):
        super().__init__(type="rect", box=[x, y, width, height], color=color, radius=radius)


class Text(Symbol):
    """A text field in the box (x, y, width, height). The style keywords are the members of a `text` symbol."""

    def __init__(self, text, box, **style):
        super().__init__(type="text", text=text, box=list(box), **style)


class Borrowed(Symbol):
    """A symbol that another movie exports."""

    def __init__(self, movie_path, name):
        super().__init__()
        self.reference = f"{movie_path}#{name}"


def _read(name):
    try:
        return (ART_FOLDER / name).read_bytes()
    except OSError as error:
        raise ContentError(f"art/{name}: {error.strerror}") from error


@functools.cache
def art(name):
    """The whole of the SVG or PNG file content/art/NAME."""
    return Drawing(f"assets/art/{name}", _read(name))


@functools.cache
def parts(name):
    """The top-level groups of the SVG file content/art/NAME as separate drawings: by id, bottom first.

    A part turns and scales about its data-pivot="x y", and is placed where the file has it unless told otherwise.
    """
    root = ElementTree.fromstring(_read(name))
    definitions = root.findall(f"{{{SVG_NAMESPACE}}}defs")
    drawings = {}
    for group in root.findall(f"{{{SVG_NAMESPACE}}}g[@id]"):
        pivot = tuple(float(number) for number in group.get("data-pivot", "0 0").split())
        alone = ElementTree.Element(root.tag, root.attrib)
        alone.extend([*definitions, group])
        path = f"assets/art/{name.removesuffix('.svg')}.{group.get('id')}.svg"
        drawings[group.get("id")] = Drawing(path, ElementTree.tostring(alone), pivot)
    return drawings
