#!/usr/bin/env python3
"""Damages the pack's files one at a time and checks that each damaged copy gives a clear error or a game that
still works: through the driver, which plays every level, and through the real program under Xvfb.

usage: tools/mutate.py [--copies N] [--seed N] [--jobs N] [--only REGEX] [BUILD]     (BUILD is build/ by default)

Each art file, sound, font and game module gets N damaged copies (2 by default, one of each kind in turn). A run
is "clear" if it ends with a message naming the damaged file, "works" if every level is still played to its end
(or the window is still up after it was pressed through to the first level), and a fault otherwise: a crash, a hang, or an error that names no
file. Faults are listed with what they printed. It is slow, and no part of the tests.
"""
import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FONTS = Path("/usr/share/fonts/truetype/quicksand")
OTHER_FONTS = Path("/usr/share/fonts/truetype/dejavu")
NAMES_A_FILE = re.compile(r"[\w.-]+\.(svg|css|yaml|puppets|so|digest|ogg|ttf)\b|/assets/\w+|[Ff]ont")
# The menu's tiles, in order, and where the window is pressed on a screen as large as the stage: the start
# button, the game's tile, its play button and the first level's start.
MENU = ["Bublin", "Whisko", "Lorikin", "Furlow", "Romparoo", "Jinglet", "MainClass_Splasha", "Vetmend"]


def presses(module):
    index = MENU.index(module)
    tile = (112 + 192 * (index % 4), 202 + 178 * (index // 4))
    return [(400, 274)] * 3 + [tile, (400, 336), (722, 266)]


NUMBER = re.compile(rb"-?\d+(\.\d+)?")


def damages(data, rng):
    """The kinds of damage, each a function of the file's bytes."""
    def flip(d):
        d = bytearray(d)
        for _ in range(rng.randint(1, 8)):
            if d:
                d[rng.randrange(len(d))] ^= 1 << rng.randrange(8)
        return bytes(d)

    def cut(d):
        return d[: rng.randrange(len(d) + 1)]

    def number(d):
        found = list(NUMBER.finditer(d))
        if not found:
            return flip(d)
        m = rng.choice(found)
        return d[: m.start()] + rng.choice([b"1e9", b"-1e7", b"0", b"-5", b"nan", b"99999999999"]) + d[m.end():]

    def line(d):
        lines = d.split(b"\n")
        i = rng.randrange(len(lines))
        choice = rng.randrange(3)
        if choice == 0:
            del lines[i]
        elif choice == 1:
            lines.insert(i, lines[rng.randrange(len(lines))])
        else:
            lines[i] = lines[i][: len(lines[i]) // 2]
        return b"\n".join(lines)

    def zeroes(d):
        d = bytearray(d)
        start = rng.randrange(len(d) + 1)
        d[start: start + rng.randint(16, 4096)] = bytes(min(len(d) - start, rng.randint(16, 4096)))
        return bytes(d)

    return [("flipped bits", flip), ("cut short", cut), ("a number changed", number), ("a line changed", line),
            ("zeroed", zeroes), ("emptied", lambda d: b""), ("removed", None)]


class Copy:
    """The program beside its own copy of everything it reads, with one file damaged. The first copy, made from
    the build, is undamaged and is the model of the others, so that a build meanwhile changes nothing."""

    def __init__(self, model, target=None, damage=None):
        self.folder = Path(tempfile.mkdtemp(prefix="glowbox-mutant-"))
        if isinstance(model, Copy):
            shutil.copytree(model.folder, self.folder, dirs_exist_ok=True)
        else:
            for item in model.iterdir():
                if item.name in ("glowbox", "drive") or item.suffix == ".so" or item.name.endswith(".digest"):
                    shutil.copy2(item, self.folder / item.name)
            shutil.copytree(model / "sounds", self.folder / "sounds")
            shutil.copytree(model / "assets", self.folder / "assets", ignore=shutil.ignore_patterns("tunes", "sounds"))
            (self.folder / "fonts").mkdir()
            for font in FONTS.glob("*.ttf"):
                shutil.copy2(font, self.folder / "fonts" / font.name)
        (self.folder / "fonts.conf").write_text(
            f'<?xml version="1.0"?><fontconfig><dir>{self.folder / "fonts"}</dir><dir>{OTHER_FONTS}</dir>'
            f'<cachedir>{self.folder / "cache"}</cachedir></fontconfig>')
        self.env = dict(os.environ, FONTCONFIG_FILE=str(self.folder / "fonts.conf"), SDL_AUDIODRIVER="dummy")
        if target is None:
            return
        self.file = self.folder / target
        name, change = damage
        if change is None:
            self.file.unlink()
        else:
            self.file.write_bytes(change(self.file.read_bytes()))

    def close(self):
        shutil.rmtree(self.folder, ignore_errors=True)


def levels(model, modules):
    """The levels that the driver can play to their end in the undamaged copy, by module."""
    found = {}
    for module in modules:
        found[module] = [n for n in range(1, 13) if '"ok":false' not in subprocess.run(
            [model.folder / "drive"], input=f"level {module} {n}\nplay\n", capture_output=True, text=True,
            errors="replace", env=model.env, cwd="/").stdout]
    return found


def judge(returncode, output, hung):
    if hung:
        return "fault", "hung"
    if returncode is not None and returncode < 0:
        return "fault", f"signal {-returncode}"
    return None, None


def by_driver(copy, plan):
    commands = "".join(f"level {m} {n}\nplay\nshot {copy.folder / 'shot.png'}\n" for m, ns in plan.items()
                       for n in ns) + "game Bublin\nmonkey 200\nlog\n"
    try:
        run = subprocess.run([copy.folder / "drive"], input=commands, capture_output=True, text=True, errors="replace",
                             env=copy.env, cwd="/", timeout=120)
    except subprocess.TimeoutExpired:
        return "fault", "hung"
    output = run.stdout + run.stderr
    verdict, why = judge(run.returncode, output, False)
    if verdict:
        return verdict, why
    errors = [line for line in output.splitlines() if '"ok":false' in line or not line.startswith("{")]
    if not errors and run.returncode == 0:
        return "works", ""
    told = [line for line in errors if NAMES_A_FILE.search(line)]
    return ("clear", told[0]) if told else ("fault", (errors or [f"exit {run.returncode}"])[0])


def by_window(copy, display, module):
    game = subprocess.Popen([copy.folder / "glowbox", "--fullscreen"], env=dict(copy.env, DISPLAY=display),
                            cwd="/", stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
    try:
        for x, y in presses(module):
            time.sleep(2)
            subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"],
                           env=dict(os.environ, DISPLAY=display), capture_output=True)
        time.sleep(2)
        returncode = game.poll()
        if returncode is None:
            game.send_signal(signal.SIGTERM)
            output = game.communicate(timeout=20)[0]
            told = [line for line in output.splitlines() if NAMES_A_FILE.search(line)]
            return ("works", told[0] if told else "") if game.returncode in (0, -signal.SIGTERM) else (
                "fault", f"exit {game.returncode} on quitting")
        output = game.communicate()[0]
    except subprocess.TimeoutExpired:
        game.kill()
        return "fault", "hung on quitting"
    verdict, why = judge(returncode, output, False)
    if verdict:
        return verdict, why
    told = [line for line in output.splitlines() if NAMES_A_FILE.search(line)]
    return ("clear", told[0]) if returncode != 0 and told else ("fault", output.strip()[-300:] or f"exit {returncode}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", nargs="?", default=ROOT / "build", type=Path)
    parser.add_argument("--copies", type=int, default=2)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("JOBS", 4)))
    parser.add_argument("--only", default="", help="damage only the files whose path matches this")
    args = parser.parse_args()
    # So that an interrupted run still takes its X servers down.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    build = args.build.resolve()
    rng = random.Random(args.seed)

    art = (build / "assets").resolve()
    targets = [f"assets/{p.relative_to(art)}" for p in art.rglob("*") if p.suffix in {".svg", ".css", ".yaml", ".puppets"}]
    targets += [str(p.relative_to(build)) for p in (build / "sounds").rglob("*.ogg")]
    targets += [f"fonts/{f.name}" for f in FONTS.glob("*.ttf")]
    targets += [p.name for p in build.glob("*.so") if p.name[0].isupper()]
    targets += [p.name for p in build.glob("*.so.digest")]
    model = Copy(build)
    targets = [t for t in targets if re.search(args.only, t)]
    modules = [m for m in MENU if (build / f"{m}.so").exists()]
    plan = levels(model, modules)
    cases = []
    for target in sorted(targets):
        for i in range(args.copies):
            kinds = damages(None, rng)
            cases.append((target, kinds[len(cases) % len(kinds)], rng.random()))

    displays = []
    for _ in range(args.jobs):
        server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "800x480x24"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        displays.append((server, ":" + server.stdout.readline().strip()))
    free = list(range(args.jobs))

    def attempt(case):
        target, (kind, change), seed = case
        local = random.Random(seed)
        damage = (kind, None if change is None else dict(damages(None, local))[kind])
        slot = free.pop()
        copy = Copy(model, target, damage)
        try:
            # A module's folders are named without its prefix, as in splasha/ for MainClass_Splasha.
            module = next((m for m in modules if m.split("_")[-1].lower() in target.lower()), modules[0])
            return target, kind, by_driver(copy, plan), by_window(copy, displays[slot][1], module)
        finally:
            copy.close()
            free.append(slot)

    counts = {}
    faults = []
    try:
        with ThreadPoolExecutor(args.jobs) as pool:
            for done, (target, kind, driver, window) in enumerate(pool.map(attempt, cases), 1):
                print(f"{done}/{len(cases)} {target} ({kind}): driver {driver[0]}, window {window[0]}", file=sys.stderr)
                for way, (verdict, why) in (("driver", driver), ("window", window)):
                    counts[(way, verdict)] = counts.get((way, verdict), 0) + 1
                    if verdict == "fault":
                        faults.append(f"{way}: {target} ({kind}): {why}")
    finally:
        for server, _ in displays:
            server.terminate()
        model.close()

    print(f"{len(cases)} damaged copies of {len(targets)} files, each through the driver and the window")
    for way in ("driver", "window"):
        print(f"  {way}: " + ", ".join(f"{counts.get((way, v), 0)} {v}" for v in ("clear", "works", "fault")))
    for fault in faults:
        print("  " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
