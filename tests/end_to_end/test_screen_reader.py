"""What a screen reader finds of the own-drawn controls, asked through the accessibility bus as it asks."""

import json
import string
import tempfile
import unittest
from contextlib import contextmanager
from pathlib import Path

from address_book import BUILD_FOLDER, AddressBook
from desktop import Desktop

# Debian's own, for which python3-pyatspi is installed.
READER = ["/usr/bin/python3", "-B", str(Path(__file__).with_name("accessible_tree.py"))]
# Each print style, last the one that the options open on, with an option that only its own page offers.
PRINT_STYLES = [("Phone Book", "radio button", "3"), ("Labels", "check box", "Print Barcodes"),
                ("Envelopes", "check box", "Omit Return Address"), ("Rotary Cards", "radio button", "Both Addresses"),
                ("Address List", "radio button", "Full 1/Page"), ("Phone Log", "radio button", "Outgoing"),
                ("Address Book", "check box", "Put last name first")]
EDITOR_PAGES = ["Work Address", "Home Address", "Phone Numbers", "Notes", "Custom Fields", "Attachments",
                "Email Addresses", "Phone Calls"]


def find_all(node, role, name=None):
    if node["role"] == role and name in (None, node["name"]):
        yield node
    for child in node["children"]:
        yield from find_all(child, role, name)


@contextmanager
def sample_book():
    """A sample database open on a desktop with an accessibility bus, and the reader's three requests."""
    with tempfile.TemporaryDirectory() as folder, Desktop(Path(folder, "home")) as desktop:
        desktop.start_accessibility_bus()
        desktop.run(BUILD_FOLDER / "bin/rvab-sample", "30", desktop.home / "BOOK")
        book = AddressBook(desktop, f"-x{desktop.home / 'BOOK'}")
        book.wait_for_database("BOOK")

        def tree_with(role, name):
            tree = json.loads(desktop.run(*READER, "tree"))
            return tree if tree and next(find_all(tree, role, name), None) else None

        def act(role, name, action):
            desktop.run(*READER, "act", role, name, action)

        def select(role, name, row):
            desktop.run(*READER, "select", role, name, str(row))

        yield book, tree_with, act, select


class ScreenReader(unittest.TestCase):
    def test_tab_strips_list_their_tabs_and_rows_open_their_entries(self):
        with sample_book() as (book, tree_with, act, _):
            tree = book.wait_until("the letter tabs are on the bus", lambda: tree_with("page tab list", "Letter tabs"))
            letters = next(find_all(tree, "page tab list", "Letter tabs"))["children"]
            rows = [row for row in next(find_all(tree, "list", "Entries"))["children"] if row["role"] == "list item"]
            self.assertEqual([tab["name"] for tab in letters], ["#", *string.ascii_uppercase])
            self.assertEqual([tab["name"] for tab in letters if "selected" in tab["states"]], [rows[0]["name"][0]])
            self.assertTrue(all(tab["role"] == "page tab" and tab["actions"] == ["Press"] for tab in letters))
            self.assertEqual(rows[0]["actions"], ["Press", "SetFocus"])

            act("list item", rows[0]["name"], "Press")
            tree = book.wait_until("the entry editor is open", lambda: tree_with("page tab list", "Pages"))
            pages = next(find_all(tree, "page tab list", "Pages"))["children"]
            self.assertEqual([tab["name"] for tab in pages], EDITOR_PAGES)
            self.assertIn("selected", pages[0]["states"])

            act("page tab", "Notes", "Press")

            def notes_shown():
                tree = tree_with("page tab list", "Pages")
                tabs = next(find_all(tree, "page tab list", "Pages"))["children"] if tree else []
                return [tab["name"] for tab in tabs if "selected" in tab["states"]] == ["Notes"]

            book.wait_until("the notes page is shown", notes_shown)

    def test_fields_and_buttons_are_called_by_their_labels(self):
        with sample_book() as (book, tree_with, act, _):
            def names(tree, role):
                return [node["name"] for node in find_all(tree, role) if "showing" in node["states"]]

            tree = book.wait_until("the main window is on the bus", lambda: tree_with("list", "Entries"))
            status = next(find_all(tree, "status bar", "Status bar"))
            self.assertTrue(status["children"] and all(field["name"] for field in status["children"]))

            # The first combo boxes that the program makes, which screen readers may have asked for at once.
            act("push button", "Print address books, labels, etc.", "Press")
            tree = book.wait_until("the print options are up", lambda: tree_with("dialog", "Printing Options"))
            self.assertEqual(names(tree, "combo box"), ["Size", "Amount of Text"])
            self.assertEqual(names(tree, "frame")[-1], "Address Book")
            act("push button", "Cancel", "Press")
            book.wait_for_main_window()

            rows = [row for row in next(find_all(tree, "list", "Entries"))["children"] if row["role"] == "list item"]
            act("list item", rows[0]["name"], "Press")
            book.wait_until("the entry editor is open", lambda: tree_with("page tab list", "Pages"))
            act("page tab", "Phone Numbers", "Press")
            tree = book.wait_until("the phone numbers are shown", lambda: tree_with("frame", "Phone Numbers"))
            page = next(find_all(tree, "frame", "Phone Numbers"))
            buttons = names(page, "push button")
            dials = [name for name in buttons if name.startswith("Dial ") and not name.startswith("Dial code")]
            codes = [name for name in buttons if name.startswith("Dial code of ")]
            self.assertEqual((len(dials), len(set(dials))), (6, 6))
            self.assertEqual((len(codes), len(set(codes))), (6, 6))
            self.assertIn("Dial Office", dials)
            self.assertIn("Extension of Office", names(page, "text"))


    def test_every_print_style_is_chosen_and_changed_without_the_mouse(self):
        with sample_book() as (book, tree_with, act, select):
            book.wait_until("the main window is on the bus", lambda: tree_with("list", "Entries"))
            act("push button", "Print address books, labels, etc.", "Press")
            tree = book.wait_until("the print options are up", lambda: tree_with("dialog", "Printing Options"))
            items = next(find_all(tree, "list", "Style"))["children"]
            styles = [item["name"] for item in items]
            self.assertCountEqual(styles, [style for style, _, _ in PRINT_STYLES])

            def page_of(style):
                tree = tree_with("frame", style)
                dialog = next(find_all(tree, "dialog", "Printing Options"), None) if tree else None
                return next(find_all(dialog, "frame", style), None) if dialog else None

            def option_of(style, role, name):
                page = page_of(style)
                return next(find_all(page, role, name), None) if page else None

            def is_checked(style, role, name):
                option = option_of(style, role, name)
                return "checked" in option["states"] if option else None

            def chosen():
                tree = tree_with("list", "Style")
                return [item["name"] for item in next(find_all(tree, "list", "Style"))["children"]
                        if "selected" in item["states"]] if tree else None

            # A screen reader chooses by the item's action or by selecting the list's row: each way for every other.
            for number, (style, role, name) in enumerate(PRINT_STYLES):
                if number % 2 == 0:
                    act("list item", style, next(item for item in items if item["name"] == style)["actions"][0])
                else:
                    select("list", "Style", styles.index(style))
                option = book.wait_until(f"the options of {style} are shown", lambda: option_of(style, role, name))
                self.assertEqual(chosen(), [style])

                # A check box may start either way; a radio button is one that is not yet chosen.
                was_checked = "checked" in option["states"]
                self.assertFalse(role == "radio button" and was_checked, f"{name} of {style}")
                act(role, name, option["actions"][0])
                book.wait_until(f"{name} of {style} has changed",
                                lambda: is_checked(style, role, name) not in (None, was_checked))
