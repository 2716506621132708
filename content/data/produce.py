"""Writes the packaged data files."""

from . import advert_list, advert_pictures, alerts_file, information_file
from .placeholder import placeholder_png

INFORMATION_FILES = ("info", "info_google", "info_amazon")  # one for each store


def produce(output):
    output.file("assets/alerts.xml", alerts_file())
    for name in INFORMATION_FILES:
        output.file(f"assets/webupdates/{name}.xml", information_file())
    output.file("assets/webupdates/mivo_ios.xml", advert_list())
    for path, picture in advert_pictures().items():
        output.file(path, picture)
    output.file("assets/dummy.png", placeholder_png())
    output.file("assets/build.txt", "production")  # "staging" would select the partner service's test endpoint
