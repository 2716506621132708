"""The little web site that the app's links lead to."""

from content.data import SITE, page
from content.data.alerts import LOCALES

APPS_PAGE_LOCALES = (*LOCALES.values(), "nl_NL")  # the app knows the Dutch address, although it has no Dutch texts


def site():
    """The pages, by path. A web server is expected to find "help.html" for "/help"."""
    apps = page("apps", SITE)
    return {
        "index.html": apps,
        "apps.html": apps,
        "help.html": page("help", SITE),
        "terms.html": page("terms", SITE),
        "privacy-statement-summary.html": page("privacy", SITE),
    } | {f"{locale}/GamesandActivities/AppsPage/index.html": apps for locale in APPS_PAGE_LOCALES}
