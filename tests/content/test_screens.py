"""The interface movies hold the clips and labels that the app looks up, where and when it looks for them."""

import unittest

from content.screens.produce import movies

MOVIES = {movie.path.removeprefix("assets/"): movie for movie in movies()}
LANGUAGES = "us qe epo bpo fr de it cs laam ja zh nl"
PLAY_FRAMES = (*range(20, 25), *range(33, 38))
TABS = "theTextBox theCloseButton tab1 tab2 tab3 privacybg legalbg item1 item2 item3"
TERMS = "theTextBox theCloseButton mcAccept mcDecline theLicenceInstruction linktoprivacy linktolicence"

# A clip (its movie, then an export or instance names), one of its frames, and the children that it has there.
CHILDREN = [
    ("main", 1, "effects leftoverflow rightoverflow mcSplash"),
    ("main", 2, "settingsScreen/showDownloadable settingsScreen/butStart"),
    ("main", 5, "ovIndex"),
    ("main", 10, "mcCheck/mcCancel"),
    ("main", 17, "loader loaderHomebutton mcStageEvents mcStagefix"),
    *(("main", frame, "bkgrnd loadswf theSparkleAnimation loaderHomebutton") for frame in PLAY_FRAMES),
    ("main progress", 13, "mcBar/mcIndicator mcCancel"),
    ("main vantordialogs", 2, "theCloseButton theContinueButton theAppstoreButton"),
    ("settings", 1, "playMode1 playMode2 playMode3 playMode4 info ovicon but_retShelf mcScreenGrab "
                    "ambientClouds/borders ambientClouds/menuclouds/ambient_4"),
    ("settings settingspopupMenu", 1, "but_settings USLanguageButton backroundMusic_obj theMuteButton theHomeButton "
                                      "theUsersDetails/txtBox"),
    ("settings thebabygate", 3, "txtEntry numTxt btnClose " + " ".join(f"btn{digit}" for digit in range(10))),
    ("settings theTabs", 2, "txt learnMore/theTextBox closeDialog/theTextBox"),
    *(("settings theTabs", page + 2, f"scroller_{page}/theMask {TABS if page <= 3 else TERMS}")
      for page in range(1, 6)),
    ("settings thewebComponent", 1, "smallAd/obj/loaderObj largeAd/obj/loaderObj webController/webBorder "
                                    "webController/buttonBack webController/buttonForward webController/bkweb"),
    ("settings thewebComponent", 2, "smallAd largeAd webButton back_but backgroundAd theadBorder webController"),
    ("settings thewebComponent", 3, "webController"),
]

LABELS = [
    ("main effects", "button"),
    ("main mcCheck", LANGUAGES),
    ("main mcCheck mcCancel", LANGUAGES),
    ("main progress", LANGUAGES),
    ("settings settingspopupMenu", "openSettings opened closeSettings custom:settingsOpened() custom:settingsClosed()"),
    ("settings settingspopupMenu backroundMusic_obj", "on off disable"),
    ("settings thewebComponent webController buttonForward", "up down disable"),
    ("homeButtonandroid theHomeButtonMc", "custom:animationCompleted()"),
    ("dialogOnExitportrait theexitOnAndroid", "custom:animationCompleted()"),
    ("dialogOnExitlandscape theexitOnAndroid", "custom:animationCompleted()"),
]


def child(clip, name):
    return next(placement.symbol for placement in clip.placements if placement.name == name)


def clip_at(path):
    movie, *names = path.split()
    clip = MOVIES[movie].root
    for name in names:
        clip = MOVIES[movie].exports.get(name) or child(clip, name)
    return clip


def on_frame(clip, frame):
    """The named placements on that frame, bottom first."""
    return {p.name: p for p in clip.placements if p.name and p.start <= frame <= (p.end or clip.frames)}


class ScreensTest(unittest.TestCase):
    def test_named_children_are_on_the_frames_that_need_them(self):
        for path, frame, children in CHILDREN:
            for wanted in children.split():
                with self.subTest(clip=path, frame=frame, child=wanted):
                    present = on_frame(clip_at(path), frame)
                    *holders, name = wanted.split("/")
                    for holder in holders:
                        present = on_frame(present[holder].symbol, 1)
                    self.assertIn(name, present)

    def test_labels(self):
        for path, wanted in LABELS:
            with self.subTest(clip=path):
                self.assertLessEqual(set(wanted.split()), {label["name"] for label in clip_at(path).labels})

    def test_each_play_position_gets_unfitted_clips(self):
        for name in ("bkgrnd", "theSparkleAnimation"):
            placements = {on_frame(clip_at("main"), frame)[name] for frame in PLAY_FRAMES}
            self.assertEqual(len(placements), len(PLAY_FRAMES), name)

    def test_screens_are_stacked_in_the_order_in_which_one_can_open_the_next(self):
        order = ["playMode4", "ovicon", "settingspopupMenu", "thewebComponent", "theTabs", "mcScreenGrab", "info",
                 "thebabygate"]
        self.assertEqual([name for name in on_frame(clip_at("settings"), 1) if name in order], order)


if __name__ == "__main__":
    unittest.main()
