"""The two panels of the start-up update: the check, with its skip button, and the download, with its bar.

The app centres them on the stage and enlarges them only a little, so a unit is close to a pixel here: the middle
must fit the smallest phone, and the clouds around it are for larger screens.
"""

from collections import namedtuple

from content.studio import Clip, Rect, parts
from content.studio.palette import GREEN, SKY, WHITE

from .widgets import caption, card, everywhere, heading, plate

Wording = namedtuple("Wording", "checking downloading skip cancel")
ENGLISH = Wording("Checking for updates…", "Downloading new content…", "Skip", "Cancel")
SPANISH = Wording("Buscando actualizaciones…", "Descargando contenido nuevo…", "Omitir", "Cancelar")
WORDINGS = {
    "us": ENGLISH,
    "qe": ENGLISH,
    "epo": Wording("A procurar atualizações…", "A transferir novos conteúdos…", "Ignorar", "Cancelar"),
    "bpo": Wording("Procurando atualizações…", "Baixando novos conteúdos…", "Pular", "Cancelar"),
    "fr": Wording("Recherche de mises à jour…", "Téléchargement en cours…", "Passer", "Annuler"),
    "de": Wording("Suche nach Updates…", "Neue Inhalte werden geladen…", "Überspringen", "Abbrechen"),
    "it": Wording("Ricerca di aggiornamenti…", "Download dei nuovi contenuti…", "Salta", "Annulla"),
    "cs": SPANISH,
    "laam": SPANISH,
    "ja": Wording("アップデートを確認中…", "ダウンロード中…", "スキップ", "キャンセル"),
    "zh": Wording("正在检查更新…", "正在下载新内容…", "跳过", "取消"),
    "nl": Wording("Zoeken naar updates…", "Nieuwe inhoud downloaden…", "Overslaan", "Annuleren"),
}

BUTTON_WIDTH, BUTTON_HEIGHT = 200, 68
BUTTON_TARGET = (-140, -50, 280, 124)  # unseen: keeps the button as wide as a finger on a dense screen
BAR_WIDTH, BAR_HEIGHT = 240, 22
SWING_FRAMES = 48
OUTER_CLOUDS = (
    (-215, -270, 1.6), (235, -190, 1.2), (-260, 250, 1.3), (230, 330, 1.8), (120, -520, 2.2), (-170, 580, 2.2),
)


def _in_every_language(class_name):
    """A clip with a frame for each language, after a first one for a language that has none."""
    clip = Clip(1 + len(WORDINGS), class_name)
    clip.stop(1)
    for frame, code in enumerate(WORDINGS, 2):
        clip.label(frame, code)
    return clip


def _translate(clip, lettering):
    for frame, wording in enumerate((ENGLISH, *WORDINGS.values()), 1):
        clip.place(lettering(wording), start=frame, end=frame)


def _cancel_button(text):
    clip = _in_every_language("cancel_15")
    clip.place(Rect(*BUTTON_TARGET))
    clip.place(plate(BUTTON_WIDTH, BUTTON_HEIGHT, WHITE))
    _translate(clip, lambda wording: caption(getattr(wording, text), BUTTON_WIDTH, BUTTON_HEIGHT, 26))
    return clip


def _delivery():
    pieces = parts("screens/parcel.svg")
    clip = Clip(SWING_FRAMES)
    clip.place(pieces["present"], rotation=-9).key(SWING_FRAMES // 2, rotation=9).key(SWING_FRAMES, rotation=-9)
    clip.place(pieces["cloud"])
    return clip


def _panel(class_name, message, button_text):
    panel = _in_every_language(class_name)
    panel.place(everywhere(SKY))
    for x, y, scale in OUTER_CLOUDS:
        panel.place(parts("screens/meadow.svg")["cloud"], x=x, y=y, scale=scale, alpha=0.7)
    panel.place(_delivery(), y=-115, scale=1.25)
    _translate(panel, lambda wording: heading(getattr(wording, message), (-136, 16, 272, 48), 24))
    panel.place(_cancel_button(button_text), "mcCancel", y=156)
    return panel


def check_panel():
    return _panel("checking_14", "checking", "skip")


def progress_panel():
    indicator = Clip()
    indicator.place(Rect(0, 0, BAR_WIDTH, BAR_HEIGHT, GREEN))
    bar = Clip()
    bar.place(card(-5, -5, BAR_WIDTH + 10, BAR_HEIGHT + 10, WHITE, BAR_HEIGHT / 2 + 5))
    bar.place(Rect(0, 0, BAR_WIDTH, BAR_HEIGHT, radius=BAR_HEIGHT / 2), "window")
    bar.place(indicator, "mcIndicator", x=-BAR_WIDTH, mask="window")
    panel = _panel("progress", "downloading", "cancel")
    panel.place(bar, "mcBar", x=-BAR_WIDTH / 2, y=76)
    return panel
