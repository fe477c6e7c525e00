#!/usr/bin/python3
"""What a screen reader learns of the running program through AT-SPI.

Usage: check_accessibility.py [EMULATOR...] PROGRAM  (inside scripts/a11y-session.sh, under x-session.sh)

Starts the program, walks its accessible tree against the table below, then drives the
window with real key presses (xdotool) and checks each focus move as a screen reader sees
it: the focused object's caption, role and value, and that it lies in the active window.
Exits non-zero with one line per fault.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = "Valmor software - Sekvora"
FOOTNOTE = ("Podle nařízení vlády 595/2006 Sb. § 1 odst. 1 se částka normativních nákladů na "
            "bydlení pro jednu osobu stanoví pro byt užívaný na základě nájemní smlouvy v obci "
            "od  50 000 do 99 999 obyvatel.")

# Kinds of control, as the states and interfaces a screen reader relies on.
INPUT, OUTPUT, FIXED, CHECK, BUTTON = "input", "output", "fixed", "check", "button"
MUST = {
    INPUT: {"showing", "enabled", "focusable", "editable"},
    OUTPUT: {"showing", "enabled", "focusable", "read only"},
    FIXED: {"showing"},
    CHECK: {"showing", "enabled", "focusable"},
    BUTTON: {"showing", "enabled"},
}
MUST_NOT = {
    INPUT: {"read only"},
    OUTPUT: {"editable"},
    FIXED: {"enabled", "focusable"},
    CHECK: set(),
    # Reached by the mouse, the mnemonic and the shortcut, never by Tab.
    BUTTON: {"focusable"},
}


def row(group, name, role, kind, captions, description="", value=None):
    return dict(group=group, name=name, role=role, kind=kind, captions=set(captions),
                description=description, value=value)


P, R, S = "Parametry", "Rozklad mzdy", "Srážky"
# Every control a person can reach or read. Captions are the names of the objects that label
# it besides its group box; values are those of a fresh start (Kč: 2/3 of 3126 + 3155 and
# that raised to the next crown).
CONTROLS = [
    row(R, "Období:", "combo box", CHECK, ["Období:"],
        "Podle kterého období se počítá: mzda za měsíc, od roku 2025 den výplaty."),
    row(P, "Životní minimum:", "text", INPUT, ["Životní minimum:"], "Kč", "3126,00"),
    row(P, "Jednotlivec (dlužník):", "check box", FIXED, []),
    row(P, "Jednotlivec (dlužník), částka", "text", OUTPUT, ["Jednotlivec (dlužník):"], "Kč", "4187,33"),
    row(P, "Bydliště:", "combo box", FIXED, ["Bydliště:"], FOOTNOTE, "50 000 - 99 999 obyvatel"),
    row(P, "Vyživ. manžel/ka:", "check box", CHECK, []),
    row(P, "Vyživ. manžel/ka, částka", "text", OUTPUT, ["Vyživ. manžel/ka:"], "Kč", "0,00"),
    row(P, "Typ bydlení:", "combo box", FIXED, ["Typ bydlení:"], FOOTNOTE, "nájemní byt"),
    row(P, "Vyživ děti:", "text", INPUT, ["Vyživ děti:"], "", "0"),
    row(P, "Vyživ děti, částka", "text", OUTPUT, ["Vyživ děti:"], "Kč", "0,00"),
    row(P, "Osob v domácnosti:", "combo box", FIXED, ["Osob v domácnosti:"], FOOTNOTE, "1"),
    row(P, "Ostatní vyživ. osoby:", "text", INPUT, ["Ostatní vyživ. osoby:"], "", "0"),
    row(P, "Ostatní vyživ. osoby, částka", "text", OUTPUT, ["Ostatní vyživ. osoby:"], "Kč", "0,00"),
    row(P, "Náklady na bydlení:", "text", OUTPUT, ["Náklady na bydlení:"], "Kč", "3155,00"),
    row(P, "Nezabav. částky celkem:", "text", OUTPUT, ["Nezabav. částky celkem:"], "Kč", "4188,00"),
    row(R, "Čistá mzda:", "text", INPUT, ["Čistá mzda:"], "Kč", "0,00"),
    row(R, "Zabavitelné přednostní:", "text", OUTPUT, ["Zabavitelné přednostní:"], "Kč", "0,00"),
    row(R, "Zabavitelné ostatní:", "text", OUTPUT, ["Zabavitelné ostatní:"], "Kč", "0,00"),
    row(R, "Zbývá:", "text", OUTPUT, ["Zbývá:"], "Kč", "0,00"),
    row(S, "Přednostní, Celkové pohledávky", "text", INPUT, ["Přednostní:", "Celkové pohledávky:"], "Kč", "0,00"),
    row(S, "Přednostní, Srazit", "text", OUTPUT, ["Přednostní:", "Srazit:"], "Kč", "0,00"),
    row(S, "Přednostní, Zbývá zaplatit", "text", OUTPUT, ["Přednostní:", "Zbývá zaplatit:"], "Kč", "0,00"),
    row(S, "Ostatní, Celkové pohledávky", "text", INPUT, ["Ostatní:", "Celkové pohledávky:"], "Kč", "0,00"),
    row(S, "Ostatní, Srazit", "text", OUTPUT, ["Ostatní:", "Srazit:"], "Kč", "0,00"),
    row(S, "Ostatní, Zbývá zaplatit", "text", OUTPUT, ["Ostatní:", "Zbývá zaplatit:"], "Kč", "0,00"),
    row(S, "Čistá mzda po srážkách:", "text", OUTPUT, ["Čistá mzda po srážkách:"], "Kč", "0,00"),
    row(R, "Kopírovat výpočet", "push button", BUTTON, [],
        "Celý výpočet do schránky jako tabulka, pro tabulkový procesor nebo dopis (Ctrl+Shift+C)."),
    row(R, "Tisk…", "push button", BUTTON, [],
        "Náhled a tisk celého výpočtu na jednu stránku A4 (Ctrl+P)."),
]

# Where the program's table of the law ends before the day it starts on, it says so.
PAST_NEWEST_ROW_NOTE = ("Pozor: částky pro výplaty v roce 2027 program ještě nemá, výpočet používá "
                        "částky pro výplaty v roce 2026.")

# The texts a screen reader reads as content when it reviews the window line by line.
SHOWING_LABELS = [
    "Životní minimum:", "Bydliště:", "Typ bydlení:", "Vyživ děti:", "Osob v domácnosti:",
    "Ostatní vyživ. osoby:", "Náklady na bydlení:", "Nezabav. částky celkem:", "Čistá mzda:",
    "Zabavitelné přednostní:", "Zabavitelné ostatní:", "Zbývá:", "Celkové pohledávky:",
    "Srazit:", "Zbývá zaplatit:", "Přednostní:", "Ostatní:", "Čistá mzda po srážkách:", FOOTNOTE,
    "Období:",
]

# The six focus stops in their order, with the value each shows at start.
STOPS = ["Vyživ. manžel/ka:", "Vyživ děti:", "Ostatní vyživ. osoby:", "Čistá mzda:",
         "Přednostní, Celkové pohledávky", "Ostatní, Celkové pohledávky"]
WINDOW_ROLES = {"frame", "window", "dialog", "alert"}

faults = []


def fault(message):
    faults.append(message)
    print("FAULT: " + message, flush=True)


def states(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def text_of(accessible):
    try:
        return accessible.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def interfaces(accessible):
    return set(pyatspi.listInterfaces(accessible))


def relation_targets(accessible, relation):
    names = set()
    for item in accessible.getRelationSet():
        if item.getRelationType() == relation:
            names |= {item.getTarget(i).name for i in range(item.getNTargets())}
    return names


def descendants(accessible):
    for child in accessible:
        if child is not None:
            yield child
            yield from descendants(child)


def pump(seconds):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_until(condition, seconds=10.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump(0.05)
        if condition():
            return True
    return condition()


def find_application():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "Sekvora":
            return application
    return None


class Events:
    """Focus and text events as they arrive; only the latest focus counts."""

    def __init__(self):
        self.focused = None
        self.text_changed = set()
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(self.on_text, "object:text-changed")

    def on_focus(self, event):
        if event.detail1:
            self.focused = event.source

    def on_text(self, event):
        self.text_changed.add(event.source.name)


def window_of(accessible):
    node = accessible.parent
    while node is not None and node.getRoleName() not in WINDOW_ROLES:
        node = node.parent
    return node


def check_tree(frame):
    if frame.getRoleName() != "frame" or frame.name != TITLE:
        fault(f"the window is a {frame.getRoleName()} named {frame.name!r}")
    panels = [child.getRoleName() for child in frame if "showing" in states(child)]
    if panels != ["panel"]:
        fault(f"the window shows {panels}, not one panel")
    every = list(descendants(frame))
    for control in CONTROLS:
        check_control(control, every)
    shown = [a.name for a in every if a.getRoleName() == "label" and "showing" in states(a)]
    if sorted(shown) != sorted(SHOWING_LABELS):
        fault(f"labels read as content: {sorted(set(shown) ^ set(SHOWING_LABELS))} differ")
    for hidden in (a for a in every if "showing" not in states(a) and a.getRoleName() == "text"):
        if "focusable" in states(hidden) and "visible" in states(hidden):
            fault(f"hidden field {hidden.name!r} claims to be visible")


def check_control(control, every):
    found = [a for a in every if a.name == control["name"] and a.getRoleName() == control["role"]]
    namesakes = [a for a in every if a.name == control["name"] and a.getRoleName() != "label"]
    if len(found) != 1 or len(namesakes) != 1:
        fault(f"{control['name']!r}: {len(namesakes)} objects of that name, {len(found)} a {control['role']}")
        return
    accessible = found[0]
    have = states(accessible)
    if not MUST[control["kind"]] <= have or MUST_NOT[control["kind"]] & have:
        fault(f"{control['name']!r} states {sorted(have)}")
    editable = "EditableText" in interfaces(accessible)
    if control["role"] == "text" and editable != (control["kind"] == INPUT):
        fault(f"{control['name']!r} offers editing: {editable}")
    captions = relation_targets(accessible, pyatspi.RELATION_LABELLED_BY)
    if captions != control["captions"] | {control["group"]}:
        fault(f"{control['name']!r} labelled by {sorted(captions)}")
    for caption in control["captions"]:
        labels = [a for a in every if a.name == caption and a.getRoleName() in ("label", "check box")]
        if not any(control["name"] in relation_targets(l, pyatspi.RELATION_LABEL_FOR) for l in labels):
            fault(f"caption {caption!r} is no label for {control['name']!r}")
    if accessible.description != control["description"]:
        fault(f"{control['name']!r} described as {accessible.description!r}")
    check_value(control, accessible)


def check_value(control, accessible):
    if control["value"] is None:
        return
    if control["role"] == "combo box":
        value = " ".join(text_of(child) or "" for child in accessible)
    else:
        value = text_of(accessible)
    if value != control["value"]:
        fault(f"{control['name']!r} shows {value!r}, not {control['value']!r}")


def press(keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys.split()], check=True)


def expect_focus(events, frame, what, name, role="text", value=None):
    """Waits until the focus rests on the named object of the active window, as announced."""
    def settled():
        focused = events.focused
        return (focused is not None and focused.name == name and "focused" in states(focused))
    if not wait_until(settled):
        last = events.focused
        fault(f"{what}: focus announced on {last.name if last else None!r}, not {name!r}")
        return None
    focused = events.focused
    if focused.getRoleName() != role:
        fault(f"{what}: {name!r} announced as a {focused.getRoleName()}")
    window = window_of(focused)
    if window is None or "active" not in states(window):
        fault(f"{what}: {name!r} lies in {window.getRoleName() if window else None}, not the active window")
    if value is not None and text_of(focused) != value:
        fault(f"{what}: {name!r} announced with {text_of(focused)!r}, not {value!r}")
    return focused


def stop_role(name):
    return "check box" if name == STOPS[0] else "text"


def check_focus_walk(events, frame):
    expect_focus(events, frame, "start-up", STOPS[0], "check box")
    for keys, step, what in (("Tab", 1, "Tab"), ("shift+Tab", -1, "Shift+Tab"), ("Return", 1, "Enter")):
        index = 0
        for _ in STOPS:
            index = (index + step) % len(STOPS)
            press(keys)
            expect_focus(events, frame, f"{what} to {STOPS[index]!r}", STOPS[index], stop_role(STOPS[index]))


def check_results_after_pass(events, frame):
    """A net wage typed and confirmed: the take-home pay changes where review finds it."""
    expect_focus(events, frame, "back at the start", STOPS[0], "check box")
    for _ in range(3):
        press("Tab")
    expect_focus(events, frame, "Tab to the net wage", "Čistá mzda:", value="0,00")
    events.text_changed.clear()
    press("3 0 0 0 0 Return")
    expect_focus(events, frame, "Enter after the net wage", STOPS[4])
    take_home = [a for a in descendants(frame) if a.name == "Čistá mzda po srážkách:" and a.getRoleName() == "text"]
    if not take_home or not wait_until(lambda: text_of(take_home[0]) == "30000,00"):
        fault("the take-home pay does not read 30000,00 after the pass")
    for name in ("Čistá mzda po srážkách:", "Zabavitelné přednostní:", "Zabavitelné ostatní:"):
        if name not in events.text_changed:
            fault(f"no text change announced for {name!r}")


def check_error_box(events, frame):
    """An emptied amount that is left: the modal error box, then back to the window."""
    press("shift+Tab")
    expect_focus(events, frame, "back to the net wage", "Čistá mzda:")
    press("BackSpace Tab")
    button = expect_focus(events, frame, "the error box", "OK", "push button")
    if button is not None:
        box = window_of(button)
        if box is None or box.getRoleName() != "alert" or not {"modal", "active"} <= states(box):
            fault(f"the error box is {box.getRoleName() if box else None} {sorted(states(box)) if box else ''}")
        elif box.name != TITLE or not any("''" in (a.name or "") for a in descendants(box)):
            fault(f"the error box {box.name!r} does not show the message")
    press("Return")
    expect_focus(events, frame, "after the error box", STOPS[4])


def check_law_note(frame):
    """Started past the newest row: the note is read among the window's texts, and with the
    period list and the window."""
    every = list(descendants(frame))
    notes = [a for a in every if a.getRoleName() == "label" and a.name == PAST_NEWEST_ROW_NOTE]
    if len(notes) != 1 or "showing" not in states(notes[0]):
        fault(f"the note past the newest row is not read as content: {len(notes)} labels")
    periods = [a for a in every if a.getRoleName() == "combo box" and a.name == "Období:"]
    if len(periods) != 1 or periods[0].description != PAST_NEWEST_ROW_NOTE:
        fault("the period list does not describe itself with the note")
    if frame.description != PAST_NEWEST_ROW_NOTE:
        fault(f"the window is described as {frame.description!r}")


def main():
    events = Events()
    # With --past-newest-row the program was started on a day the table does not reach.
    past_newest_row = sys.argv[1] == "--past-newest-row"
    program = subprocess.Popen(sys.argv[2:] if past_newest_row else sys.argv[1:])
    try:
        application = None
        if not wait_until(lambda: find_application() is not None, 30):
            fault("the program never appeared on the accessibility bus")
            return 1
        application = find_application()
        frame = application[0]
        if not wait_until(lambda: "active" in states(frame), 10):
            fault("the window never became active")
        if past_newest_row:
            check_law_note(frame)
            return 1 if faults else 0
        check_tree(frame)
        check_focus_walk(events, frame)
        check_results_after_pass(events, frame)
        check_error_box(events, frame)
    finally:
        program.terminate()
        program.wait(10)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
