"""Memory and CPU of the real program, while a child plays each mode in turn and after another window comes in front."""

import concurrent.futures
import functools
import time
from pathlib import Path
from typing import NamedTuple

from .rig import CHARACTERS, HEIGHT, MB, MODES, WIDTH, Row, cpu_seconds, point_on, peak_memory, require, wait_for

SECONDS_TO_THE_MENU = 8
TAPS_IN_A_MODE = 24  # one a second
TAPS_TO_AN_ARROW = 6
SECONDS_DEACTIVATED = 10


class Visit(NamedTuple):
    cpu: dict  # percent of a core, by the name of the mode
    deactivated_cpu: float
    memory: int
    empty_memory: int


def _cpu_percent(process, activity):
    cpu, start = cpu_seconds(process), time.monotonic()
    activity()
    return 100 * (cpu_seconds(process) - cpu) / (time.monotonic() - start)


def _tap_away(screen, arrow):
    for tap in range(1, TAPS_IN_A_MODE + 1):
        time.sleep(0.9)
        screen.tap(arrow if tap % TAPS_TO_AN_ARROW == 0 else (WIDTH // 2, HEIGHT // 2))


def _visit(rig, character):
    language = CHARACTERS[character]
    tree = rig.drive(rig.used_folder(language), "until position mommyMenu1", "run 1000", "tree", "tap playMode1",
                     "run 6000", "tree", language=language)
    buttons = [point_on(tree, f"playMode{number + 1}") for number in range(len(MODES))]
    arrow = point_on(tree, r"\S*nextSceneIPad")

    with rig.screen() as screen, screen.start(rig.command(rig.used_folder(language), language)) as app:
        time.sleep(SECONDS_TO_THE_MENU)
        menu = screen.colours(buttons[0][1])

        def at_menu():
            return sum(one == other for one, other in zip(menu, screen.colours(buttons[0][1]))) > WIDTH * 0.6

        cpu = {}
        for mode, button in zip(MODES, buttons):
            if cpu:
                screen.xdotool("key", "--delay", 300, "Escape", "Escape")
                wait_for(at_menu, "return to the menu", 0.1)
                time.sleep(1)
            screen.tap(button)
            cpu[f"{character}'s {mode}"] = _cpu_percent(app, functools.partial(_tap_away, screen, arrow))
            require(not at_menu(), f"play the {mode}")
        require("WebEngine" not in Path(f"/proc/{app.pid}/maps").read_text(), "play without opening a page")

        with screen.start([rig.build / "bench-empty-window"]) as other:
            time.sleep(1)
            deactivated = _cpu_percent(app, lambda: time.sleep(SECONDS_DEACTIVATED))
            return Visit(cpu, deactivated, peak_memory(app), peak_memory(other))


def play(rig):
    with concurrent.futures.ThreadPoolExecutor() as pool:
        visits = list(pool.map(functools.partial(_visit, rig), CHARACTERS))
    shares = {name: share for visit in visits for name, share in visit.cpu.items()}
    print(*(f"  {name:17} {share:.1f}% of a core" for name, share in shares.items()), sep="\n")
    busiest = max(shares, key=shares.get)
    memory = max(visit.memory for visit in visits) / MB
    deactivated = max(visit.deactivated_cpu for visit in visits)
    return [Row("peak resident memory in play", f"{memory:.1f} MB",
                f"empty Qt window {visits[0].empty_memory / MB:.1f} MB", "at most 85 MB", memory <= 85),
            Row("CPU in play", f"{shares[busiest]:.1f}% in {busiest}", "one core", "at most 2.5%", shares[busiest] <= 2.5),
            Row("CPU deactivated", f"{deactivated:.1f}%", "one core", "under 0.5%", deactivated < 0.5)]
