"""What `cmake --install` puts in place is whole, and needs nothing of the build tree."""

import os
import tempfile
import unittest
from pathlib import Path

from address_book import ADA, BUILD_FOLDER, AddressBook
from desktop import PATIENCE_SECONDS, Desktop, wait_until

CODE = {"bin/rvab", "bin/rvab-setup", "lib/rvab/libres.so", "lib/rvab/librvos.so", "lib/rvab/librvreport.so"}
SHARED_FILES = {
    "share/applications/rvab.desktop",
    "share/doc/rvab/changelog.gz",
    "share/doc/rvab/copyright",
    "share/doc/rvab/help/contents.md",
    "share/icons/hicolor/scalable/apps/rvab.svg",
    "share/man/man1/rvab-setup.1.gz",
    "share/man/man1/rvab.1.gz",
}


class Installation(unittest.TestCase):
    def test_an_installed_copy_starts_and_prints(self):
        with tempfile.TemporaryDirectory() as folder, Desktop(Path(folder, "home")) as desktop:
            prefix = install(desktop, Path(folder, "prefix"))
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

    def test_the_menu_entry_starts_the_installed_program_and_the_manual_pages_open(self):
        with tempfile.TemporaryDirectory() as folder, Desktop(Path(folder, "home")) as desktop:
            prefix = install(desktop, Path(folder, "prefix"))
            entry = prefix / "share/applications/rvab.desktop"
            desktop.run("desktop-file-validate", entry)
            for page, name in [("rvab", "rvab - address book"), ("rvab-setup", "rvab-setup - set up")]:
                self.assertIn(name, desktop.run("man", "-M", prefix / "share/man", page))

            desktop.put_on_path(prefix / "bin")
            self.assertEqual(desktop.launch("gio", "launch", entry).wait(PATIENCE_SECONDS), 0)
            asking = wait_until("the program of the menu entry asks for a database", lambda: (
                window := desktop.focused_window()) and window.title == "No Databases Found" and window)
            program = Path(f"/proc/{desktop.run('xdotool', 'getwindowpid', str(asking.id)).strip()}/exe")
            self.assertEqual(program.resolve(), (prefix / "bin/rvab").resolve())
            desktop.press("alt+e")
            wait_until("the program has ended", lambda: desktop.windows() == [])


def install(desktop: Desktop, prefix: Path) -> Path:
    desktop.run(os.environ.get("CMAKE_COMMAND", "cmake"), "--install", BUILD_FOLDER, "--prefix", prefix)
    return prefix
