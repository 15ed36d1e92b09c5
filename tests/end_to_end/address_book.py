"""What a user does with a running `rvab`, by keyboard alone. Each step returns when the program is ready for more."""

import contextlib
import csv
import os
import sqlite3
import tempfile
from pathlib import Path
from typing import NamedTuple

from desktop import PATIENCE_SECONDS, Desktop, wait_until

BUILD_FOLDER = Path(os.environ["RVAB_BUILD_FOLDER"]).resolve()
PRODUCT_NAME = "Ravelin AddressBook"  # the title of the main window, and of messages
MENU_TITLE = "rvab"
NAME_COLUMN = {"Address": 3, "Phone Call": 4}  # of an exported line, by its first column


class Address(NamedTuple):
    last: str
    first: str
    company: str
    street: str
    city: str


ADA = Address("Lovelace", "Ada", "Analytical Engines", "12 Ockham Park", "Surrey")
GRACE = Address("Hopper", "Grace", "Compilers, Inc.", "7 Navy Yard", "Arlington")


class AddressBook:
    def __init__(self, desktop: Desktop, *arguments, program=BUILD_FOLDER / "bin/rvab"):
        self.desktop = desktop
        self.process = desktop.launch(program, *arguments)
        self._main_window = None

    def wait_until(self, expectation, condition):
        return wait_until(expectation, condition, self.process)

    def wait_for_dialog(self, title):
        """Waits until a window of this title, other than the main window, has the keyboard."""
        def has_keyboard():
            window = self.desktop.focused_window()
            return window and window != self._main_window and window.title == title

        self.wait_until(f'"{title}" has the keyboard', has_keyboard)

    def wait_for_main_window(self):
        """Waits until every dialog is gone, which is when its work is done too."""
        def sole_window():
            windows = self.desktop.windows() or []
            if [window.title for window in windows] != [PRODUCT_NAME]:
                return None
            if self.desktop.focused_window() == windows[0]:
                return windows[0]
            self.desktop.activate(windows[0])  # a starved window manager can lose track of the keyboard
            return None

        self._main_window = self.wait_until("the main window is alone and has the keyboard", sole_window)

    def wait_for_database(self, name):
        """For a start that asks nothing: the main window is also alone for a moment before the start screen comes."""
        def is_open():
            with contextlib.suppress(OSError):  # a file was closed meanwhile
                files = Path(f"/proc/{self.process.pid}/fd").iterdir()
                return any(file.readlink().name == f"{name}.GVL" for file in files)

        self.wait_until(f"the database {name} is open", is_open)
        self.wait_for_main_window()

    def choose(self, menu, item):
        """Takes the underlined letters of a menu and of its item. A menu holds the keyboard until it has closed."""
        def is_open():
            windows = self.desktop.windows()
            return windows and any(window.title == MENU_TITLE for window in windows)

        self.desktop.press(f"alt+{menu}")
        self.wait_until(f"the menu of Alt+{menu} is open", is_open)
        self.desktop.press(item)
        self.wait_until(f"the menu of Alt+{menu} has closed", lambda: is_open() is False)

    def fill(self, key, text):
        """Replaces the text of the field that `key` leads to."""
        self.desktop.press(key, "Home", "shift+End")
        self.desktop.type(text)

    def accept(self):
        self.desktop.press("Return")
        self.wait_for_main_window()

    def dismiss_message(self):
        self.wait_for_dialog(PRODUCT_NAME)
        self.desktop.press("Return")

    def create_first_database(self, name):
        self.wait_for_dialog("No Databases Found")
        self.desktop.press("alt+n")
        self._name_database("Create New Database", name)

    def open_first_database(self, name):
        self.wait_for_dialog("No Databases Found")
        self.desktop.press("alt+o")
        self._name_database("Open Database", name)

    def create_database(self, name):
        self.choose("f", "n")
        self._name_database("Create New Database", name)

    def open_database(self, name):
        self.choose("f", "o")
        self._name_database("Open Database", name)

    def _name_database(self, title, name):
        self.wait_for_dialog(title)
        self.fill("alt+n", name)
        self.accept()

    def view_address_list(self):
        self.choose("v", "a")

    def view_phone_log(self):
        self.choose("v", "p")

    def add_address(self, address):
        self.choose("e", "s")
        self.wait_for_dialog("Adding Individual Address")
        self.desktop.type(f"{address.last}\t{address.first}")
        self.fill("alt+c", address.company)
        self.fill("alt+r", f"{address.street}\t\t\t{address.city}")
        self.accept()

    def log_call(self, party, notes):
        self.choose("e", "l")
        self.wait_for_dialog("Adding Phone Call")
        self.desktop.type(notes)
        self.fill("alt+o", party)
        self.accept()

    def search_by_word(self, word):
        self.desktop.press("ctrl+w")
        self.wait_for_dialog("Search by Word")
        self.desktop.type(word)
        self.accept()

    def clear_search(self):
        self.desktop.press("ctrl+s")

    def export_all(self) -> Path:
        self.choose("f", "e")
        self.wait_for_dialog("ASCII Export")
        self.desktop.press("alt+w", "Down")  # with nothing selected, from "All in Search" to "All"
        return self._finish_export()

    def listed_names(self) -> list[str]:
        """The last names or parties in the current list, sorted. They are read by exporting its rows."""
        self.choose("e", "a")
        self.choose("f", "e")
        self.wait_for_dialog("ASCII Export")
        with self._finish_export().open(newline="") as file:
            return sorted(row[NAME_COLUMN[row[0]]] for row in csv.reader(file))

    def _finish_export(self):
        path = Path(tempfile.mkdtemp(dir=self.desktop.home), "entries.ASC")
        self.fill("alt+x", str(path))
        self.accept()
        return path

    def import_file(self, path):
        self.choose("f", "i")
        self.wait_for_dialog("ASCII Import")
        self.fill("alt+m", str(path))
        self.accept()

    def print_labels(self) -> str:
        """Prints a label for each address on the PDF printer, and returns the text of the pages."""
        self.choose("f", "p")
        self.wait_for_dialog("Printing Options")
        self.desktop.press("alt+l", "Home", "Down", "Down", "alt+p")
        [pdf] = self.wait_until("a PDF is saved", lambda: list(self.desktop.home.glob("Documents/*.pdf")))
        self.dismiss_message()
        self.wait_for_main_window()
        return self.desktop.run("pdftotext", pdf, "-")

    def exit(self):
        self.desktop.press("alt+f", "x")
        if (status := self.process.wait(PATIENCE_SECONDS)) != 0:
            raise AssertionError(f"rvab ended with {status}")


def query(database: Path, statement) -> list[tuple]:
    connection = sqlite3.connect(f"{database.as_uri()}?mode=ro", uri=True, timeout=PATIENCE_SECONDS)
    with contextlib.closing(connection):
        return connection.execute(statement).fetchall()


def stored_addresses(database: Path) -> list[Address]:
    rows = query(database, "SELECT last_name, first_name, company, work_line1, work_city FROM entries "
                           "WHERE last_name <> '' ORDER BY last_name")
    return [Address(*row) for row in rows]
