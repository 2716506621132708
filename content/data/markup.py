"""Writing XML."""

import xml.etree.ElementTree as ElementTree


def element(tag, content, **attributes):
    """An element that holds `content`: a list of elements, or a text."""
    made = ElementTree.Element(tag, {name: str(value) for name, value in attributes.items()})
    if isinstance(content, list):
        made.extend(content)
    else:
        made.text = str(content)
    return made


def fields(**texts):
    """An element for each keyword, holding its text."""
    return [element(tag, text) for tag, text in texts.items()]


def document(root):
    ElementTree.indent(root)
    return f'<?xml version="1.0" encoding="UTF-8"?>\n{ElementTree.tostring(root, encoding="unicode")}\n'
