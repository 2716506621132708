"""The dialog that presents the partner's app, in its two variants. Its origin is its centre."""

from content.studio import Clip, Rect, parts
from content.studio.palette import GREEN, SKY, WHITE, YELLOW

from .widgets import DIMMED, card, everywhere, heading, icon_button, text_button, words

VARIANTS = (
    ("More to play", "Our partner makes an app for little ones too. Would you like to have a look?"),
    ("Ready for something new?", "When your child wants a change, you can find our partner's app in the store."),
)


def partner_dialog():
    dialog = Clip(len(VARIANTS))
    dialog.stop(1)
    dialog.place(everywhere(DIMMED))
    dialog.place(card(-145, -205, 290, 410))
    dialog.place(Rect(-133, -193, 266, 160, SKY, 15))
    for piece in parts("screens/parcel.svg").values():
        dialog.place(piece, y=-124 + piece.home[1] * 0.85, scale=0.85)
    for frame, (title, text) in enumerate(VARIANTS, 1):
        dialog.place(heading(title, (-130, -28, 260, 40), 21), start=frame, end=frame)
        dialog.place(words(text, (-124, 10, 248, 76), 15, wrap=True, shrink=True), start=frame, end=frame)
    dialog.place(text_button("Keep playing", 240, GREEN), "theContinueButton", y=116)
    dialog.place(text_button("See it in the store", 240, WHITE), "theAppstoreButton", y=168)
    dialog.place(icon_button("cross", YELLOW), "theCloseButton", x=106, y=-166)
    return dialog
