"""Two users, each at a desktop of their own, on one database of a shared installation."""

import tempfile
import unittest
from pathlib import Path

from address_book import ADA, BUILD_FOLDER, GRACE, PRODUCT_NAME, AddressBook, query, stored_addresses
from desktop import Desktop

SETUP = BUILD_FOLDER / "bin/rvab-setup"
EDITOR_TITLE = "Individual Address Created By Ann"


def log_in(desktop, installation, user):
    win_ini = desktop.home / "config/rvab/win.ini"
    win_ini.parent.mkdir(parents=True, exist_ok=True)
    win_ini.write_text(f"[{PRODUCT_NAME}]\nPath={installation}\n")
    return AddressBook(desktop, user)


def modify_first_entry(book):
    """Home twice goes to the start of the list, which also shows what others changed a moment ago."""
    book.desktop.press("Home", "Home", "ctrl+m")


def change_company(book, company):
    book.wait_for_dialog(EDITOR_TITLE)
    book.fill("alt+c", company)
    book.accept()


class SharedDatabase(unittest.TestCase):
    def test_changes_reach_the_other_user_and_a_lock_dies_with_its_holder(self):
        with (tempfile.TemporaryDirectory() as folder,
              Desktop(Path(folder, "ann")) as anns_desktop,
              Desktop(Path(folder, "bob")) as bobs_desktop):
            office = Path(folder, "office")
            database = office / "files/CLIENTS.GVL"
            anns_desktop.run(SETUP, "init", office)
            anns_desktop.run(SETUP, "add-user", office, "Ann", "Bob")
            ann = log_in(anns_desktop, office, "Ann")
            ann.create_first_database("CLIENTS")
            ann.add_address(ADA)

            anns_desktop.run(SETUP, "add-member", office, "CLIENTS", "Bob")
            bob = log_in(bobs_desktop, office, "Bob")
            bob.open_first_database("CLIENTS")
            self.assertEqual(bob.listed_names(), [ADA.last])

            ann.add_address(GRACE)
            bob.wait_until("Ann's entry is in Bob's list", lambda: bob.listed_names() == [GRACE.last, ADA.last])

            modify_first_entry(ann)
            ann.wait_for_dialog(EDITOR_TITLE)
            modify_first_entry(bob)
            bob.dismiss_message()  # the entry is in use
            change_company(bob, "Too Early")
            self.assertEqual(stored_addresses(database), [GRACE, ADA])

            ann.fill("alt+c", "Never Saved")
            ann.process.kill()
            ann.process.wait()
            modify_first_entry(bob)
            change_company(bob, "Remington")
            bob.exit()
            self.assertEqual(stored_addresses(database), [GRACE._replace(company="Remington"), ADA])
            self.assertEqual(query(database, "PRAGMA integrity_check"), [("ok",)])
