#!/usr/bin/python3
"""What a screen reader learns of the running program through AT-SPI.

Usage: check_accessibility.py [--past-newest-row YEAR NEWEST | --debtors MAKER] [EMULATOR...] PROGRAM
       (inside scripts/a11y-session.sh, under x-session.sh)

Starts the program, walks its accessible tree against the table below, then drives the
window with real key presses (xdotool) and checks each focus move as a screen reader sees
it: the focused object's caption, role and value, and that it lies in the active window. Then
opens the orders window by its mnemonic and does the same there: its table read cell by cell
with the columns' captions, an order typed into it, its check boxes and its summary.
Started with --past-newest-row on a day of YEAR past the table, whose newest row is of NEWEST,
checks only that the window says so. Started with --debtors, has MAKER make a book in a
temporary folder, starts the program on it and reads the debtors' window, opened by its
mnemonic: the list, the open debtor, their orders, a month closed and closed again. Exits
non-zero with one line per fault.
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

TITLE = "Valmor software - Sekvora"
FOOTNOTE = ("Podle nařízení vlády 595/2006 Sb. § 1 odst. 1 se částka normativních nákladů na "
            "bydlení pro jednu osobu stanoví pro byt užívaný na základě nájemní smlouvy v obci "
            "od  50 000 do 99 999 obyvatel.")

# Kinds of control, as the states and interfaces a screen reader relies on.
INPUT, OUTPUT, FIXED, CHECK, BUTTON, PRESS = "input", "output", "fixed", "check", "button", "press"
MUST = {
    PRESS: {"showing", "enabled", "focusable"},
    INPUT: {"showing", "enabled", "focusable", "editable"},
    OUTPUT: {"showing", "enabled", "focusable", "read only"},
    FIXED: {"showing"},
    CHECK: {"showing", "enabled", "focusable"},
    BUTTON: {"showing", "enabled"},
}
MUST_NOT = {
    PRESS: set(),
    INPUT: {"read only"},
    OUTPUT: {"editable"},
    FIXED: {"enabled", "focusable"},
    CHECK: set(),
    # Reached by the mouse, the mnemonic and the shortcut, never by Tab.
    BUTTON: {"focusable"},
}


def row(group, name, role, kind, captions, description="", value=None, keys=None):
    """A control; `keys`, where given, the key binding of its one action (a button's press, a
    check box's toggle), which a screen reader names with it."""
    return dict(group=group, name=name, role=role, kind=kind, captions=set(captions),
                description=description, value=value, keys=keys)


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
    row(R, "Věřitelé…", "push button", BUTTON, [],
        "Otevře okno, které rozdělí srážku z této mzdy mezi jednotlivé exekuce podle jejich druhu "
        "a pořadí.", keys="Alt+V"),
    row(R, "Kopírovat výpočet", "push button", BUTTON, [],
        "Celý výpočet do schránky jako tabulka, pro tabulkový procesor nebo dopis (Ctrl+Shift+C).",
        keys="Alt+K"),
    row(R, "Tisk…", "push button", BUTTON, [],
        "Náhled a tisk celého výpočtu na jednu stránku A4 (Ctrl+P).", keys="Alt+T"),
]

# Where the program's table of the law ends before the day it starts on, it says so.
PAST_NEWEST_ROW_NOTE = ("Pozor: částky pro výplaty v roce {year} program ještě nemá, výpočet používá "
                        "částky pro výplaty v roce {newest}.")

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

ORDERS_TITLE = "Rozdělení srážky mezi věřitele"
ORDERS_DESCRIPTION = ("Jak se srážka z čisté mzdy v hlavním okně rozdělí mezi jednotlivé exekuce "
                      "podle jejich druhu a pořadí.")
COLUMNS = ["Pořadí", "Věřitel", "Druh", "Doručeno", "Dluží", "Běžné výživné", "Srazit", "Zbývá"]
RULES = ("1. třetina všem pohledávkám podle pořadí doručení; 2. třetina napřed běžnému výživnému, "
         "pak dlužnému, pak ostatním přednostním pohledávkám podle pořadí\n"
         "část nad limitem se sráží celá, podle pořadí doručení")
# The orders window as the net wage of 30 000 Kč typed in the main window leaves it, before any
# order. Wages for 2008 knew neither the lump sum nor the four-orders rule: those boxes are off.
ORDER_CONTROLS = [
    row(None, "Exekuce", "table", CHECK, [],
        "Jedna exekuce na řádek. Tab a Enter přecházejí mezi buňkami, psaní buňku přepíše, F2 ji "
        "upraví, Insert přidá řádek, Ctrl+A vybere všechny řádky, Delete odebere vybrané (nebo "
        "aktuální), Ctrl+V vloží řádky ze schránky, Ctrl+Z vrátí poslední změnu a Ctrl+Y ji "
        "udělá znovu. Dluží je vše, co exekuce ještě vymáhá, u výživného dlužné výživné i běžné "
        "výživné tohoto měsíce."),
    row(None, "Oddlužení", "check box", CHECK, [],
        "Dlužník je v oddlužení: srážka jde insolvenčnímu správci a exekuce se nesrážejí; "
        "paušální náhrada se neplatí.", keys="Alt+O"),
    row(None, "Výjimka pro důchodce", "check box", FIXED, [],
        "Dlužník prokázal výjimku pro poživatele důchodu: ani při čtyřech a více exekucích nejde "
        "druhá třetina nepřednostním pohledávkám."),
    row(None, "Dlužník má nejméně 4 exekuce", "check box", FIXED, [],
        "Proti dlužníkovi se vedou nejméně čtyři exekuce, i u jiných plátců: druhá třetina jde "
        "i nepřednostním pohledávkám, ať seznam obsahuje kolik exekucí chce; od mezd za říjen "
        "2024, ne při výjimce pro důchodce."),
    row(None, "Paušální náhrada plátci (50 Kč)", "check box", FIXED, [],
        "Plátce mzdy si ponechá paušální náhradu za provádění srážek, nejvýše třetinu sražené "
        "částky; nabízí se od roku 2022."),
    row(None, "Sraženo celkem", "text", OUTPUT, ["Sraženo celkem:"],
        "Vše, co se z čisté mzdy tento měsíc srazí: věřitelům, plátci mzdy a insolvenčnímu správci.",
        "0,00"),
    row(None, "Paušální náhrada plátci", "text", OUTPUT, ["Paušální náhrada plátci:"],
        "Kolik si plátce mzdy ponechá za provádění srážek.", "0,00"),
    row(None, "Insolvenčnímu správci", "text", OUTPUT, ["Insolvenčnímu správci:"],
        "V oddlužení se srážka vyplácí insolvenčnímu správci, ne věřitelům exekucí.", "0,00"),
    row(None, "Dlužníkovi zůstává", "text", OUTPUT, ["Dlužníkovi zůstává:"],
        "Čistá mzda po všech srážkách.", "30000,00"),
    row(None, "Kopírovat", "push button", BUTTON, [],
        "Celé rozdělení do schránky jako tabulka, pro tabulkový procesor nebo dopis (Ctrl+Shift+C).",
        keys="Alt+K"),
    row(None, "Tisk…", "push button", BUTTON, [],
        "Náhled a tisk celého rozdělení na jednu stránku A4 (Ctrl+P).", keys="Alt+T"),
]
ORDER_SHOWING_LABELS = [
    "Období: mzda za 2008, čistá mzda: 30000,00 (z hlavního okna)",
    "Exekuce (Insert přidá, Delete odebere vybrané, Ctrl+V vloží, Ctrl+Z vrátí):",
    "Sraženo celkem:",
    "Paušální náhrada plátci:", "Insolvenčnímu správci:", "Dlužníkovi zůstává:",
    "Použitá pravidla:", RULES,
]
# One ordinary order typed as a clerk types it: each step's keys, then what the focus is
# announced on (name, role, value). Enter after the last amount leaves the table: an ordinary
# order has no current maintenance.
TYPED_ORDER = [
    ("Insert", "Věřitel: nic", "table cell", None),
    ("B a n k a", "Věřitel, řádek 1", "text", "Banka"),
    ("Tab", "Druh: nepřednostní", "table cell", None),
    # The kind's editor is announced, then the item its letter picked in its list.
    ("n", "nepřednostní", "list item", None),
    ("Tab", "Doručeno: 16. 6. 2008", "table cell", None),
    ("1 0 period space 1 period space 2 0 0 8", "Doručeno, řádek 1", "text", "10. 1. 2008"),
    # A new order owes nothing yet, and the cell says what to check.
    ("Tab", "Dluží: 0,00, pozor: dluží 0 Kč, nic se nesrazí a exekuce se nepočítá mezi 4; "
     "zkontrolujte dlužnou částku", "table cell", None),
    ("1 0 0 0 0 0", "Dluží, řádek 1", "text", "100000"),
    ("Return", "Oddlužení", "check box", None),
]
# Of 30 000 Kč in 2008 a third is 2 093 Kč and the part above the limit 19 531 Kč: the order alone
# takes the first third and that part.
ORDER_ROW = ["Pořadí: 1", "Věřitel: Banka", "Druh: nepřednostní", "Doručeno: 10. 1. 2008",
             "Dluží: 100000,00", "Běžné výživné: nic", "Srazit: 21624,00", "Zbývá: 78376,00"]

DEBTORS_TITLE = "Dlužníci"
DEBTORS_DESCRIPTION = "Kniha dlužníků: jejich domácnosti, pohledávky a uzavřené měsíce."
# The book the maker writes, as the list reads it: sorted by name, each with its personal number.
DEBTOR_ROWS = ["Eva Nováková", "Jana Malá (755101/1234)", "Petr Dvořák (800101/1234)"]
D, M, O, E = ("Dlužník", "Uzavření měsíce", "Oprava zůstatku vybrané pohledávky",
              "Zaměstnavatel (plátce mzdy)")
DESCRIBED_MONTH = "Měsíc, za který je mzda, například 3/2026."
# Jana Malá open: her April is closed with 30 000 Kč, so May is offered, paid on the day the
# program starts (16. 6. 2008), with the wage her April brought into the main window.
DEBTOR_CONTROLS = [
    row(None, "Hledat:", "text", INPUT, ["Hledat:"],
        "Jméno nebo rodné číslo, bez ohledu na velikost písmen a diakritiku.", ""),
    row(None, "Dlužníci", "list", CHECK, []),
    row(D, "Jméno:", "text", INPUT, ["Jméno:"], "Jméno a příjmení dlužníka.", "Jana Malá"),
    row(D, "Rodné číslo:", "text", INPUT, ["Rodné číslo:"], "Rodné číslo dlužníka.", "755101/1234"),
    row(D, "Vyživovaný manžel/ka", "check box", CHECK, [], keys="Alt+M"),
    row(D, "Počet dětí:", "spin button", CHECK, ["Počet dětí:"], "", "0"),
    row(D, "Ostatní vyživované osoby:", "spin button", CHECK, ["Ostatní vyživované osoby:"], "", "0"),
    row(D, "Bydlení:", "text", OUTPUT, ["Bydlení:"],
        "Bydlení, jak ho bere hlavní okno: obec, typ bydlení a počet osob.",
        "50 000 - 99 999 obyvatel, nájemní byt, osob: 1"),
    row(D, "Poznámka:", "text", INPUT, ["Poznámka:"], "Poznámka k dlužníkovi.", ""),
    row(M, "Mzda za měsíc:", "text", INPUT, ["Mzda za měsíc:"], DESCRIBED_MONTH, "5/2008"),
    row(M, "Den výplaty:", "text", INPUT, ["Den výplaty:"],
        "Den, kdy je mzda vyplacena, například 15. 4. 2026.", "16. 6. 2008"),
    row(M, "Čistá mzda (z hlavního okna):", "text", OUTPUT, ["Čistá mzda (z hlavního okna):"], "Kč",
        "30000,00"),
    row(O, "Den opravy:", "text", INPUT, ["Den opravy:"], "Den, ke kterému věřitel zůstatek uvádí.", ""),
    row(O, "Nový zůstatek:", "text", INPUT, ["Nový zůstatek:"], "Kč", ""),
    row(O, "Důvod:", "text", INPUT, ["Důvod:"],
        "Například vyúčtování věřitele, nový exekuční příkaz, úrok.", ""),
    row(E, "Obchodní firma:", "text", INPUT, ["Obchodní firma:"],
        "Obchodní firma nebo jméno zaměstnavatele.", ""),
    row(E, "IČO:", "text", INPUT, ["IČO:"], "Identifikační číslo zaměstnavatele.", ""),
    row(E, "Sídlo:", "text", INPUT, ["Sídlo:"], "Adresa sídla zaměstnavatele.", ""),
    # Qt's table interface names no label: the table has a name of its own.
    row(None, "Pohledávky dlužníka", "table", CHECK, []),
    row(None, "Nový dlužník", "push button", PRESS, [], "Přidá do knihy nového dlužníka a otevře ho.",
        keys="Alt+N"),
    row(None, "Odebrat dlužníka…", "push button", PRESS, [],
        "Odebere dlužníka se vším, co o něm kniha vede, po potvrzení.", keys="Alt+O"),
    row(None, "Otevřít knihu…", "push button", PRESS, [],
        "Otevře jinou knihu dlužníků nebo založí novou.", keys="Alt+K"),
    row(None, "Zálohovat knihu…", "push button", PRESS, [], "Zapíše celou knihu do nového souboru.",
        keys="Alt+Z"),
    row(M, "Uzavřít měsíc", "push button", PRESS, [],
        "Zapíše měsíc do knihy a sníží každou pohledávku o její srážku.", keys="Alt+U"),
    row(M, "Znovu otevřít poslední měsíc", "push button", PRESS, [],
        "Vrátí srážky posledního uzavřeného měsíce na pohledávky.", keys="Alt+T"),
    row(O, "Zapsat opravu", "push button", PRESS, [],
        "Zapíše zůstatek, který uvádí věřitel, s dnem a důvodem.", keys="Alt+V"),
    row(E, "Uložit údaje firmy", "push button", PRESS, [],
        "Uloží zaměstnavatele do knihy pro písemnosti.", keys="Alt+F"),
    row(None, "Historie…", "push button", PRESS, [], "Uzavřené měsíce a opravy zůstatků dlužníka.",
        keys="Alt+I"),
    row(None, "Platby měsíce…", "push button", PRESS, [],
        "Co se věřitelům platí ze mzdy měsíce v poli Mzda za měsíc.", keys="Alt+Y"),
    row(None, "Potvrzení…", "push button", PRESS, [],
        "Písemnost o srážkách dlužníka za měsíc v poli Mzda za měsíc.", keys="Alt+P"),
    row(None, "Výhled splacení…", "push button", PRESS, [],
        "Kdy budou pohledávky splaceny při stejné mzdě.", keys="Alt+E"),
]
DEBTOR_SHOWING_LABELS = [
    "Hledat:", "Jméno:", "Rodné číslo:", "Počet dětí:", "Ostatní vyživované osoby:", "Bydlení:",
    "Poznámka:", "Mzda za měsíc:", "Den výplaty:", "Čistá mzda (z hlavního okna):", "Den opravy:",
    "Nový zůstatek:", "Důvod:", "Pohledávky (dlužná částka a pořadí v okně Věřitelé):",
    "Obchodní firma:", "IČO:", "Sídlo:",
]
DEBTOR_COLUMNS = ["Věřitel", "Dluží (Kč)", "Spisová značka / č. j.", "Číslo účtu", "Variabilní symbol"]
# The bank's 100 000 Kč less April's 21 624 Kč (the wage of 30 000 Kč in 2008: a third of
# 2 093 Kč and the part above the limit, 19 531 Kč, as the orders window's order above), and
# less May's as much.
def bank_row(owed):
    return ["Věřitel: Banka a.s.", f"Dluží (Kč): {owed}", "Spisová značka / č. j.: 120 EX 1234/08",
            "Číslo účtu: 19-2000145399/0800", "Variabilní symbol: 1234"]
MAY_CLOSED = "Jana Malá: měsíc 5/2008 je uzavřený."
CLOSED_TWICE = "Měsíc 5/2008 je pro dlužníka Jana Malá už uzavřený"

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
        # (name, role, new description) of each description change
        self.described = []
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(self.on_text, "object:text-changed")
        pyatspi.Registry.registerEventListener(
            self.on_description, "object:property-change:accessible-description")

    def on_focus(self, event):
        if event.detail1:
            self.focused = event.source

    def on_text(self, event):
        self.text_changed.add(event.source.name)

    # Qt's bridge sends the object, not the text, with the event: the text is read from it.
    def on_description(self, event):
        self.described.append((event.source.name, event.source.getRoleName(),
                               event.source.description))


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
    check_labels_read(every, SHOWING_LABELS)
    for hidden in (a for a in every if "showing" not in states(a) and a.getRoleName() == "text"):
        if "focusable" in states(hidden) and "visible" in states(hidden):
            fault(f"hidden field {hidden.name!r} claims to be visible")


def check_labels_read(every, expected):
    shown = [a.name for a in every if a.getRoleName() == "label" and "showing" in states(a)]
    if sorted(shown) != sorted(expected):
        fault(f"labels read as content: {sorted(set(shown) ^ set(expected))} differ")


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
    if captions != control["captions"] | ({control["group"]} - {None}):
        fault(f"{control['name']!r} labelled by {sorted(captions)}")
    for caption in control["captions"]:
        labels = [a for a in every if a.name == caption and a.getRoleName() in ("label", "check box")]
        if not any(control["name"] in relation_targets(l, pyatspi.RELATION_LABEL_FOR) for l in labels):
            fault(f"caption {caption!r} is no label for {control['name']!r}")
    if accessible.description != control["description"]:
        fault(f"{control['name']!r} described as {accessible.description!r}")
    check_value(control, accessible)
    check_keys(control, accessible)


def check_keys(control, accessible):
    if control["keys"] is None:
        return
    actions = accessible.queryAction()
    keys = [actions.getKeyBinding(i) for i in range(actions.nActions)]
    if control["keys"] not in keys:
        fault(f"{control['name']!r} bound to {keys}, not {control['keys']!r}")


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


def orders_window(application):
    return window_titled(application, ORDERS_TITLE)


def named(window, name, role):
    found = [a for a in descendants(window) if a.name == name and a.getRoleName() == role]
    return found[0] if len(found) == 1 else None


def check_orders_tree(window):
    if window.getRoleName() != "frame" or window.description != ORDERS_DESCRIPTION:
        fault(f"the orders window is a {window.getRoleName()} described as {window.description!r}")
    every = list(descendants(window))
    for control in ORDER_CONTROLS:
        check_control(control, every)
    check_labels_read(every, ORDER_SHOWING_LABELS)
    rules = [a for a in every if a.getRoleName() == "label" and a.name == RULES]
    if not rules or relation_targets(rules[0], pyatspi.RELATION_LABELLED_BY) != {"Použitá pravidla:"}:
        fault("the rules applied are not labelled by their caption")


def check_table_row(window, name, columns, expected):
    """The first row of the named table as a screen reader reads it: each cell, and over it its column's header,
    found from the cell's place in the table."""
    table = named(window, name, "table").queryTable()
    if table.nRows != 1 or table.nColumns != len(columns):
        fault(f"the table {name!r} has {table.nRows} rows of {table.nColumns} columns")
        return
    for column, (caption, text) in enumerate(zip(columns, expected)):
        cell = table.getAccessibleAt(0, column)
        header = table.getColumnHeader(table.getColumnAtIndex(cell.getIndexInParent()))
        if header is None or header.name != caption:
            fault(f"column {column} is headed {header.name if header else None!r}, not {caption!r}")
        if cell.getRoleName() != "table cell" or cell.name != text:
            fault(f"the {caption!r} cell is a {cell.getRoleName()} read {cell.name!r}")


def check_order_row(window, expected):
    check_table_row(window, "Exekuce", COLUMNS, expected)


def expect_texts(window, what, texts):
    """Waits until the named fields read the texts."""
    fields = {name: named(window, name, "text") for name in texts}
    if not wait_until(lambda: all(f is not None and text_of(f) == texts[n] for n, f in fields.items())):
        read = {n: text_of(f) if f else None for n, f in fields.items()}
        fault(f"{what}: the summary reads {read}, not {texts}")


def check_order_typed(events, window):
    """An order typed cell by cell: each cell announced with its column's caption, each editor
    with its column and row; its deduction then read back in the table and in the summary, and
    by moving onto its cell."""
    for keys, name, role, value in TYPED_ORDER:
        press(keys)
        expect_focus(events, window, f"{keys!r} in the orders table", name, role, value)
    check_order_row(window, ORDER_ROW)
    expect_texts(window, "an order typed", {"Sraženo celkem": "21624,00", "Dlužníkovi zůstává": "8376,00"})
    press("alt+e")
    expect_focus(events, window, "Alt+E", "Exekuce", "table")
    # From the amount owed, the cell last edited, past current maintenance.
    press("Right Right")
    expect_focus(events, window, "the deduction's cell", ORDER_ROW[6], "table cell")


def check_debt_relief(events, window):
    """Alt+O ticks the box, as announced: both thirds and the part above the limit go to the
    administrator and the order rests; Alt+O again gives the order its deduction back."""
    for checked, administrator, keeps, deduction in ((True, "23717,00", "6283,00", "Srazit: 0,00"),
                                                     (False, "0,00", "8376,00", ORDER_ROW[6])):
        press("alt+o")
        box = expect_focus(events, window, "Alt+O", "Oddlužení", "check box")
        if box is not None and not wait_until(lambda: ("checked" in states(box)) == checked):
            fault(f"'Oddlužení' is announced {sorted(states(box))}, not checked={checked}")
        expect_texts(window, f"debt relief {checked}",
                     {"Insolvenčnímu správci": administrator, "Dlužníkovi zůstává": keeps})
        table = named(window, "Exekuce", "table").queryTable()
        if not wait_until(lambda: table.getAccessibleAt(0, 6).name == deduction):
            fault(f"debt relief {checked}: the deduction reads {table.getAccessibleAt(0, 6).name!r}")


def check_orders(events, application):
    """The orders window, opened by its mnemonic from the main window."""
    press("alt+v")
    if not wait_until(lambda: orders_window(application) is not None
                      and "active" in states(orders_window(application))):
        fault("Alt+V opened no active orders window")
        return
    window = orders_window(application)
    expect_focus(events, window, "Alt+V", "Exekuce", "table")
    check_orders_tree(window)
    check_order_typed(events, window)
    check_debt_relief(events, window)


def window_titled(application, title):
    windows = [w for w in application if w is not None and w.name == title]
    return windows[0] if len(windows) == 1 else None


def check_value(control, accessible):
    if control["value"] is None:
        return
    if control["role"] == "combo box":
        value = " ".join(text_of(child) or "" for child in accessible)
    elif control["role"] == "spin button":
        value = f"{accessible.queryValue().currentValue:g}"
    else:
        value = text_of(accessible)
    if value != control["value"]:
        fault(f"{control['name']!r} shows {value!r}, not {control['value']!r}")


def check_debtor_list(events, window):
    """Tab from the search to the list, which reads every debtor and makes the first current;
    Down opens the second."""
    expect_focus(events, window, "Alt+D", "Hledat:", value="")
    press("Tab")
    expect_focus(events, window, "Tab to the list", "Dlužníci", "list")
    debtors = named(window, "Dlužníci", "list")
    rows = [item.name for item in debtors] if debtors else None
    if rows != DEBTOR_ROWS:
        fault(f"the debtors' list reads {rows}")
    press("Down")
    item = expect_focus(events, window, "Down in the list", DEBTOR_ROWS[1], "list item")
    if item is not None and "selected" not in states(item):
        fault(f"the open debtor is announced {sorted(states(item))}, not selected")
    selected = [i.name for i in debtors if "selected" in states(i)] if debtors else None
    if selected != [DEBTOR_ROWS[1]]:
        fault(f"the list has {selected} selected")


def check_debtor_orders(window, owed):
    check_table_row(window, "Pohledávky dlužníka", DEBTOR_COLUMNS, bank_row(owed))


def check_debtor_tree(window, book):
    if window.getRoleName() != "frame" or window.description != DEBTORS_DESCRIPTION:
        fault(f"the debtors' window is a {window.getRoleName()} described as {window.description!r}")
    every = list(descendants(window))
    for control in DEBTOR_CONTROLS:
        check_control(control, every)
    check_labels_read([a for a in every if a.name], DEBTOR_SHOWING_LABELS + [f"Kniha: {book}"])
    check_debtor_orders(window, "78376,00")


def check_month_closed(events, window):
    """Alt+U closes May: the focus goes to the button, described anew with what was done, which
    the label under it shows; the bank's balance falls by the month's deduction."""
    events.described.clear()
    press("alt+u")
    button = expect_focus(events, window, "Alt+U", "Uzavřít měsíc", "push button")
    if button is not None and button.description != MAY_CLOSED:
        fault(f"the month closed, the button is described as {button.description!r}")
    if ("Uzavřít měsíc", "push button", MAY_CLOSED) not in events.described:
        fault(f"closing the month changed the descriptions {events.described}")
    if named(window, MAY_CLOSED, "label") is None:
        fault("no label shows that the month was closed")
    check_debtor_orders(window, "56752,00")
    expect_texts(window, "the month closed", {"Mzda za měsíc:": "6/2008"})


def check_month_closed_twice(events, window):
    """May typed again and Alt+U: the error box says why, and Enter goes back to the month."""
    press("alt+c")
    expect_focus(events, window, "Alt+C", "Mzda za měsíc:", value="6/2008")
    press("5 slash 2 0 0 8 alt+u")
    button = expect_focus(events, window, "the error box of a second close", "OK", "push button")
    if button is not None:
        box = window_of(button)
        message = [a.name for a in descendants(box) if a.getRoleName() == "label"] if box else []
        if box is None or box.getRoleName() != "alert" or "modal" not in states(box):
            fault(f"the error box is {box.getRoleName() if box else None}")
        elif not any(m.startswith(CLOSED_TWICE) for m in message):
            fault(f"the error box reads {message}")
    press("Return")
    expect_focus(events, window, "after the error box", "Mzda za měsíc:", value="5/2008")
    check_debtor_orders(window, "56752,00")


def check_debtors(events, application, book):
    """The debtors' window, opened from the main window by its mnemonic."""
    press("alt+d")
    if not wait_until(lambda: window_titled(application, DEBTORS_TITLE) is not None
                      and "active" in states(window_titled(application, DEBTORS_TITLE))):
        fault("Alt+D opened no active debtors' window")
        return
    window = window_titled(application, DEBTORS_TITLE)
    check_debtor_list(events, window)
    check_debtor_tree(window, book)
    check_month_closed(events, window)
    check_month_closed_twice(events, window)


def check_law_note(frame, note):
    """Started past the newest row: the note is read among the window's texts, and with the
    period list and the window."""
    every = list(descendants(frame))
    notes = [a for a in every if a.getRoleName() == "label" and a.name == note]
    if len(notes) != 1 or "showing" not in states(notes[0]):
        fault(f"the note past the newest row is not read as content: {len(notes)} labels")
    periods = [a for a in every if a.getRoleName() == "combo box" and a.name == "Období:"]
    if len(periods) != 1 or periods[0].description != note:
        fault("the period list does not describe itself with the note")
    if frame.description != note:
        fault(f"the window is described as {frame.description!r}")


def run(events, command, check):
    """Starts the program and, once its window is active, runs `check` on its application and
    main window; stops the program by its PID."""
    program = subprocess.Popen(command)
    try:
        if not wait_until(lambda: find_application() is not None, 30):
            fault("the program never appeared on the accessibility bus")
            return
        application = find_application()
        frame = application[0]
        if not wait_until(lambda: "active" in states(frame), 10):
            fault("the window never became active")
        check(application, frame)
    finally:
        program.terminate()
        program.wait(10)


def check_program(events, application, frame):
    check_tree(frame)
    check_focus_walk(events, frame)
    check_results_after_pass(events, frame)
    check_error_box(events, frame)
    check_orders(events, application)


def main():
    events = Events()
    option = sys.argv[1]
    if option == "--past-newest-row":
        # The program was started on a day the table does not reach.
        note = PAST_NEWEST_ROW_NOTE.format(year=sys.argv[2], newest=sys.argv[3])
        run(events, sys.argv[4:], lambda application, frame: check_law_note(frame, note))
    elif option == "--debtors":
        command = sys.argv[3:]
        with tempfile.TemporaryDirectory() as folder:
            book = os.path.join(folder, "kniha.sqlite")
            # The maker runs as the program does: on its day, through its emulator.
            subprocess.run(command[:-1] + [sys.argv[2], book], check=True)
            run(events, command + ["--book", book],
                lambda application, frame: check_debtors(events, application, book))
    else:
        run(events, sys.argv[1:],
            lambda application, frame: check_program(events, application, frame))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
