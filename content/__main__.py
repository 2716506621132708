"""The content build: python3 -m content BUILD_FOLDER writes assets/, updates/ and site/ in that folder."""

import importlib
import pkgutil
import sys
from pathlib import Path

import content
from content.studio import ContentError, Output


def producers():
    """Every package of this folder that has a module `produce`, whose `produce(output)` adds its files."""
    for package in pkgutil.iter_modules(content.__path__):
        if (Path(content.__path__[0]) / package.name / "produce.py").exists():
            yield importlib.import_module(f"content.{package.name}.produce").produce


def main(folder):
    output = Output(Path(folder))
    try:
        for produce in producers():
            produce(output)
        output.check_named_files()
    except ContentError as error:
        sys.exit(f"content: {error}")
    output.remove_stale_files()


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
