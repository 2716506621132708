"""The content packs: for each language, the files that take the place of packaged ones."""

from content.data import alerts_file, information_file
from content.data.markup import document, element, fields
from content.sound import recording

# An app takes only what is higher than it has, and starts at 1. Raise a number with every change that it covers.
PACK_VERSIONS = {"us": 2, "qe": 2}
INFORMATION_VERSION = 2
LICENCE_VERSION = 1  # raising this one has parents accept the terms again

# Both characters say these when the child has gone quiet, and the package has them in Wobbet's voice.
TAZZLE_IDLE_LINES = ("hi_there", "wanna_play")


def information(language):
    return information_file(3 if language == "us" else 2, INFORMATION_VERSION, licence_version=LICENCE_VERSION)


def pack(language):
    """The pack's files, by their packaged path, as bytes."""
    files = {
        "assets/alerts.xml": alerts_file().encode(),
        "assets/webupdates/info_google.xml": information(language).encode(),
    }
    if language == "qe":
        files |= {f"assets/{key}.mp3": recording(f"tazzle/lines/{key}").read_bytes() for key in TAZZLE_IDLE_LINES}
    return files


def content_list(files, version):
    """The text of a pack's assets.xml."""
    entries = [element("file", fields(filename=path, size=len(data))) for path, data in files.items()]
    return document(element("pack", [element("files", entries, version=version)]))
