"""The data files: alert texts, the information file and the advert list, as packaged and as a server may offer them."""

from .adverts import advert_list, advert_pictures
from .alerts import alerts_file
from .information import SITE, information_file, page

__all__ = ["SITE", "advert_list", "advert_pictures", "alerts_file", "information_file", "page"]
