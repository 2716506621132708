"""The seeds and the dictionary of each fuzz target, gathered from the built content and from the code under attack."""

import json
import re
import subprocess
import tempfile
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent
SEEDS_OF_A_KIND = 12
LONGEST_SEED = 4096  # bytes
LINES_IN_A_SCRIPT = 24

# The texts that these files quote are the words that each target's code knows.
VOCABULARY = {
    "movie": ["stage/reading/*.cpp", "app/timelineclips/clipClasses.cpp"],
    "art": ["render/Decoder.cpp"],
    "labelCalls": ["app/appcodePackage/**/*.cpp", "app/user/settingsMenus.cpp"],
    "commands": ["app/appcode/sceneManager*.cpp", "app/appcode/transitionloader/*.cpp"],
    "contentList": ["app/contentList.*"],
    "information": ["app/playTips/*.cpp", "app/ipadinfop/*.cpp"],
    "adverts": ["app/crossCell/updater/*.cpp"],
    "alerts": ["app/crossCell/alertManager.cpp"],
    "stores": ["app/saveRetrieveDetails.cpp", "app/swrve/Swrve.cpp", "app/mainLanguage.cpp"],
    "mp3": ["host/window/Mp3Stream.cpp"],
}
COMMON_WORDS = ["../", "/", ".png", "empty.svg", "assets/", "&amp;", "&#0;", "<![CDATA[", "]]>", "NaN", "Infinity",
                "#g", "#h", "#u", "#r", "[a]", "[b]", "[*]", "[left]", "[1]", "()", ",door)", "<table><tr><td>",
                "<ul><li>", "<img width='9'>", "<p style='font-size:9px;margin:9px'>"]


def quoted_in(patterns):
    files = [file for pattern in patterns for file in (SOURCE / "src").glob(pattern)]
    lines = [line for file in files for line in file.read_text().splitlines() if not line.startswith("#include")]
    return sorted({word for line in lines for word in re.findall(r'"([^"\\ ]{1,40})"', line)})


def dictionary(target):
    return "".join(f'"{word}"\n' for word in quoted_in(VOCABULARY[target]) + COMMON_WORDS)


def spread(items):
    """A few of them, evenly spaced."""
    return items[::len(items) // SEEDS_OF_A_KIND + 1]


def small_files(folder, pattern):
    return spread([file.read_bytes() for file in sorted(folder.rglob(pattern)) if file.stat().st_size <= LONGEST_SEED])


def shortened(files, pattern, replacement=""):
    return [re.sub(pattern, replacement, file.read_text(), flags=re.DOTALL).encode() for file in files]


def scripts(lines):
    return ["\n".join(lines[start:start + LINES_IN_A_SCRIPT]).encode() for start in range(0, len(lines), 4)]


def label_calls():
    files = (SOURCE / "src/app").rglob("*.cpp")
    names = sorted({name for file in files for name in re.findall(r'offer\("(\w+)"', file.read_text())})
    forms = ["custom:{}()", "x", "flash:{}(1)", "", "custom:{}(x,door)", "x_custom:{}(assets/a)"]
    return scripts([form.format(name) for name in names for form in forms])


def commands(assets):
    scenes = "".join(file.read_text() for file in assets.glob("*_Iphone/*/*.movie"))
    names = set(re.findall(r'"name": ?"([^"]*)"', scenes))
    words = quoted_in(VOCABULARY["commands"] + ["app/catalogue/sequences.cpp"])
    hot_spots = sorted(name for name in names if "hotspot" in name)
    labels = sorted(names - set(hot_spots))
    rows = [(hot_spots[row % len(hot_spots)], word, labels[row % len(labels)], f"play_addevents_{word}[a]", "1")
            for row, word in enumerate(words)]
    return spread(scripts([line for row in rows for line in row]))


def stores(build):
    """What a real launch leaves behind, less the long pages of the cached information file."""
    with tempfile.TemporaryDirectory() as folder:
        config = Path(folder, "config.json")
        config.write_text('{"swrveDoEvents": true, "b_disableCrossSells": false, "g_VideoDownloadFeatureOn": false}')
        subprocess.run([build / "wobbet-drive", "--data-dir", folder, "--config", config, "-"], check=True,
                       input=b"until position mommyMenu1\nsuspend\n", stdout=subprocess.DEVNULL)
        both = {}
        for file in Path(folder).glob("stores/*"):
            both.update(json.loads(file.read_text()))
    both["obj"]["playTipsText"] = re.sub(r"<!\[CDATA\[.*?\]\]>", "page", both["obj"]["playTipsText"], flags=re.DOTALL)
    first = json.dumps(both)
    both["obj"].update(adXmlText="", playTipsText="", b_glenwickSelected=True, theDate="3_2024", AcceptLicence=1)
    return [first.encode(), json.dumps(both).encode()]


# The targets whose input goes through the JSON or the XML reader. Support/Target.cpp makes the too-large cases.
READER_OF = {"movie": "json", "stores": "json", "art": "xml", "contentList": "xml", "information": "xml",
             "adverts": "xml", "alerts": "xml"}
TOO_DEEP = {
    "json": [b"[" * 3000, b'{"a":' * 1000 + b"1" + b"}" * 1000],
    "xml": [b"<a>" * 2000, b"<a><b/>" * 1000 + b"</a>" * 1000],
}


def too_deep(target):
    """Documents nested far deeper than the readers take, which they must refuse before building a tree."""
    return TOO_DEEP.get(READER_OF.get(target), [])


def seeds(target, build):
    assets = build / "assets"
    own = SOURCE / "fuzz/seeds"
    return {
        "movie": lambda: small_files(own, "*.movie") + small_files(assets, "*.movie"),
        "art": lambda: small_files(own, "*.svg") + small_files(assets, "*.svg") + small_files(assets, "*.png"),
        "labelCalls": label_calls,
        "commands": lambda: commands(assets),
        "contentList": lambda: small_files(build / "updates", "assets.xml"),
        "information": lambda: shortened(build.glob("**/info_google.xml"), r"(<!\[CDATA\[.{80}).*?\]\]>", r"\1]]>"),
        "adverts": lambda: small_files(build, "mivo_ios.xml"),
        "alerts": lambda: shortened([assets / "alerts.xml"], r'\s*<string lang="(?!us).*?</string>'),
        "stores": lambda: stores(build),
        "mp3": lambda: small_files(assets, "*.mp3"),
    }[target]() + too_deep(target)
