"""One user's first day, from the first start to the second, without touching the mouse."""

import tempfile
import unittest
from pathlib import Path

from address_book import ADA, GRACE, AddressBook, query, stored_addresses
from desktop import Desktop

PARTY, NOTES = "Charles Babbage", "Wants more punched cards"


class MainRoad(unittest.TestCase):
    def test_what_is_entered_is_found_exported_printed_and_kept(self):
        with tempfile.TemporaryDirectory() as folder, Desktop(Path(folder, "home")) as desktop:
            book = AddressBook(desktop)
            book.create_first_database("FIRST")
            book.add_address(ADA)
            book.add_address(GRACE)
            book.log_call(PARTY, NOTES)

            book.search_by_word("arlington")
            self.assertEqual(book.listed_names(), [GRACE.last])
            book.clear_search()
            exported = book.export_all()

            book.create_database("SECOND")
            book.import_file(exported)
            labels = book.print_labels()
            for text in (*ADA, *GRACE):
                self.assertIn(text, labels)
            self.assertNotIn(PARTY, labels)
            book.exit()

            book = AddressBook(desktop)
            book.wait_for_database("SECOND")
            self.assert_lists_everything(book)
            book.open_database("FIRST")
            self.assert_lists_everything(book)
            book.exit()

            for name in ("FIRST", "SECOND"):
                self.assert_holds_everything(desktop.home / f"data/rvab/files/{name}.GVL")

    def assert_lists_everything(self, book):
        book.view_address_list()
        self.assertEqual(book.listed_names(), [GRACE.last, ADA.last])
        book.view_phone_log()
        self.assertEqual(book.listed_names(), [PARTY])

    def assert_holds_everything(self, database):
        self.assertEqual(stored_addresses(database), [GRACE, ADA])
        calls = query(database, "SELECT call_party, notes_head FROM entries WHERE call_party <> ''")
        self.assertEqual(calls, [(PARTY, NOTES)])
        self.assertEqual(query(database, "PRAGMA integrity_check"), [("ok",)])
