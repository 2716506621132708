"""The information file: the pages and button texts of the parents' panel and of the terms screen."""

from pathlib import Path
from string import Template

from .markup import document, element, fields

SITE = "https://www.wobbet.example"
PAGES = Path(__file__).parent / "pages"

PLAY_TIP = (
    "<p><b>Play together.</b> Say the words along with your child, and look for the same letters, numbers and shapes "
    "around your home.</p>"
)


def page(name, site=SITE):
    """The page "help", "terms", "privacy" or "apps" as a whole HTML document, with links leading to `site`."""
    frame, body = (Template((PAGES / f"{file}.html").read_text(encoding="utf-8")) for file in ("frame", name))
    return frame.substitute(title=name.title(), body=body.substitute(site=site).strip())


def information_file(format_version=3, version=1, site=SITE, licence_version=1):
    """The file's text. The app takes a download only if `version` is higher than its own, and only in format 3 for
    the language "us" and format 2 for the others. A higher `licence_version` has parents accept the terms again.
    """
    terms_screen = fields(
        version=licence_version,
        licenceAcceptButton="Accept",
        licenceDeclineButton="Decline",
        licenceAcceptCheckBox="Grown-ups: tap <b>Accept</b> if you agree to the terms and the privacy notice.",
        licenceDeclineAlertTitle="Terms not accepted",
        licenceDeclineAlertMessage="Please accept the terms to use Wobbet. If you would rather not, close the app.",
        licenceDeclineAlertOK="OK",
        privacyLink=f"{site}/privacy-statement-summary",
        licenceLink=f"{site}/terms",
    )
    tabs = [
        fields(name="Help", content=page("help", site)),
        fields(name="Terms", content=page("terms", site)),
        fields(name="Privacy", content=page("privacy", site)) + terms_screen,
        fields(name="Play tip", content=PLAY_TIP, learnMoreButton="Learn more", closeButton="Close"),
    ]
    children = fields(closeButton="Close") + [element("tab", tab, id=number) for number, tab in enumerate(tabs, 1)]
    return document(element("information", children, version=version, xmlFormatVersion=format_version))
