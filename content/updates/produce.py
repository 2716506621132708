"""Writes the update tree to updates/ and the web site to site/."""

from content.data import advert_list, advert_pictures

from .packs import PACK_VERSIONS, content_list, information, pack
from .site import site

BASE = "updates/qvoupdate/infant"
EDITION = "wobbetupdatefiles"
ADVERT_LIST = "mivo_ios.xml"
ADVERT_VERSION = 2
ADVERT_FOLDER = "apps/pictures"


def update_tree():
    """The files below the update server's base, by path."""
    tree = advert_pictures(ADVERT_FOLDER)
    for language, version in PACK_VERSIONS.items():
        files = pack(language)
        tree |= {f"{EDITION}/{language}/content/{path}": data for path, data in files.items()}
        tree[f"{EDITION}/{language}/content/assets.xml"] = content_list(files, version)
        tree[f"{EDITION}/{language}/webupdates/info_google.xml"] = information(language)
        tree[f"apps/{language}/webupdates/{ADVERT_LIST}"] = advert_list(ADVERT_VERSION, folder=ADVERT_FOLDER)
    return tree


def produce(output):
    for folder, files in ((BASE, update_tree()), ("site", site())):
        for path, data in files.items():
            output.file(f"{folder}/{path}", data)
