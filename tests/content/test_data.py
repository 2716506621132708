"""The data files are well-formed, complete in every language, and name only things that exist."""

import re
import unittest
import xml.etree.ElementTree as ElementTree

from content.data import advert_list, advert_pictures, alerts_file, information_file

SITE = "https://site.test"


class DataTest(unittest.TestCase):
    def test_every_alert_text_is_there_in_eleven_languages(self):
        alerts = {strings.get("id"): strings for strings in ElementTree.fromstring(alerts_file(SITE))}
        for key, strings in alerts.items():
            self.assertEqual(len({string.get("lang") for string in strings if string.text}), 11, key)
        for digits in zip(*(alerts[f"number{digit}"] for digit in range(10))):
            self.assertEqual(len({string.text for string in digits}), 10, digits[0].get("lang"))
        self.assertEqual(alerts["adurl"].findtext("string[@lang='qe']"),
                         f"{SITE}/en_GB/GamesandActivities/AppsPage/index.html")

    def test_the_pages_link_only_to_the_site_and_to_their_own_sections(self):
        information = ElementTree.fromstring(information_file(2, 7, SITE))
        self.assertEqual(information.attrib, {"version": "7", "xmlFormatVersion": "2"})
        for number in (1, 2, 3):
            page = information.findtext(f"tab[@id='{number}']/content")
            sections = {f"#{name}" for name in re.findall(r' id="(.*?)"', page)}
            links = set(re.findall(r'href="(.*?)"', page)) - sections
            self.assertEqual(len(links), 1, links)
            self.assertIn(links.pop(), {f"{SITE}/help", f"{SITE}/terms", f"{SITE}/privacy-statement-summary"})

    def test_adverts_name_their_pictures_and_only_the_first_version_is_marked_as_packaged(self):
        for version, folder in ((1, "assets/adverts"), (2, "apps/pictures")):
            adverts = ElementTree.fromstring(advert_list(version, SITE, folder))
            pictures = advert_pictures(folder)
            self.assertEqual({path.text for path in adverts.findall("ad/imageSize/*")}, set(pictures))
            self.assertEqual({"init_" in advert.get("id") for advert in adverts}, {version == 1})
        for picture in pictures.values():
            ElementTree.fromstring(picture)


if __name__ == "__main__":
    unittest.main()
