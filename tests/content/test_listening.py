"""How the listener's words are scored against a line's text."""

import unittest

from content.sound.remake.listening import errors, words


class WordErrors(unittest.TestCase):
    def test_what_is_counted_as_heard_rightly(self):
        for said, heard in (("Seven ducks!", "7 ducks."), ("X. X is for xylophone.", "Ex, ex is for Xylophone"),
                            ("Z is for zebra.", "Zed is for zebra"), ("Ten!", "TEN"),
                            ("Twenty-one.", "21"), ("Z. Z is for zebra.", "ZZ is for zebra."),
                            ("P. P is for pig.", "pp is for pig"), ("Six bees!", "6 B's"), ("A big heart, just for you!", "a big heart just for you"),
                            ("Good night, sleepy moon!", "Goodnight sleepy moon"), ("Seven cupcakes!", "7 cup cakes"),
                            ("Yo-yo!", "Yoyo!"), ("Four frogs!", "for frogs"), ("Two!", "Too."),
                            ("O is for owl.", "O is 4 owl"), ("Hee hee hee!", "Hehehe!")):
            with self.subTest(said):
                self.assertEqual(errors(words(said), words(heard)), 0)

    def test_each_word_substituted_dropped_or_added_counts_once(self):
        for said, heard, wrong in (("Duck!", "Thank you!", 2), ("Let's count the ducks.", "Let's count ducks", 1),
                                   ("Five.", "Five, five.", 1), ("B is for ball.", "D is for ball", 1),
                                   ("Six!", "", 1), ("", "Thank you.", 2), ("Sail away!", "away sail", 2),
                                   ("Z is for zebra.", "ZZ is for zebra", 1), ("Buzz!", "Bzz", 1),
                                   ("Six bees!", "Six P's", 1), ("Bees!", "B", 1),
                                   ("Good night!", "Goodnights", 2), ("Four!", "Fuller.", 1),
                                   ("Sleepy moon!", "Moon sleepy", 2), ("Hee hee!", "Hehehe", 2),
                                   ("Good night!", "Good-night-night", 1)):
            with self.subTest(said):
                self.assertEqual(errors(words(said), words(heard)), wrong)


if __name__ == "__main__":
    unittest.main()
