"""What `cmake --install` puts in place is whole, and needs nothing of the build tree."""

import os
import tempfile
import unittest
from pathlib import Path

from address_book import ADA, BUILD_FOLDER, AddressBook
from desktop import Desktop

CODE = {"bin/rvab", "bin/rvab-setup", "lib/rvab/libres.so", "lib/rvab/librvos.so", "lib/rvab/librvreport.so"}
SHARED_FILES = {
    "share/applications/rvab.desktop",
    "share/doc/rvab/help/contents.md",
    "share/icons/hicolor/scalable/apps/rvab.svg",
    "share/man/man1/rvab-setup.1",
    "share/man/man1/rvab.1",
}


class Installation(unittest.TestCase):
    def test_an_installed_copy_starts_and_prints(self):
        with tempfile.TemporaryDirectory() as folder, Desktop(Path(folder, "home")) as desktop:
            prefix = Path(folder, "prefix")
            desktop.run(os.environ.get("CMAKE_COMMAND", "cmake"), "--install", BUILD_FOLDER, "--prefix", prefix)
            installed = {str(path.relative_to(prefix)) for path in prefix.rglob("*") if path.is_file()}
            self.assertEqual({path for path in installed if not path.startswith("share/")}, CODE)
            self.assertEqual(SHARED_FILES - installed, set())
            self.assertIn("Usage:", desktop.run(prefix / "bin/rvab-setup", "--help"))

            book = AddressBook(desktop, program=prefix / "bin/rvab")
            book.create_first_database("MINE")
            book.add_address(ADA)
            self.assertIn(ADA.street, book.print_labels())

            book.choose("f", "p")
            book.wait_for_dialog("Printing Options")  # the report library is loaded while this is up
            loaded = Path(f"/proc/{book.process.pid}/maps").read_text()
            self.assertIn(str(prefix.resolve() / "lib/rvab/librvreport.so"), loaded)
            self.assertNotIn(str(BUILD_FOLDER / "lib"), loaded)
            desktop.press("Escape")
            book.wait_for_main_window()
            book.exit()
