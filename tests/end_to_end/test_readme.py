"""The README's steps for sharing a database, taken as written by two people at desktops of their own."""

import grp
import os
import re
import stat
import tempfile
import unittest
from pathlib import Path

from address_book import ADA, AddressBook
from desktop import Desktop
from test_installation import install

README = Path(__file__).resolve().parents[2] / "README.md"
SHARED_FOLDER = "/srv/rvab"
# What only an administrator can do to the machine: the test installs the programs itself, and runs as one account.
ADMINISTRATION = re.compile(r"(apt |groupadd |usermod )")


def section(text, title):
    return text.split(f"\n## {title}\n", 1)[1].split("\n## ", 1)[0]


def code_blocks(text):
    """The indented blocks, each as its lines."""
    blocks = re.findall(r"(?:^    .*\n)+", text, re.MULTILINE)
    return [[line[4:] for line in block.splitlines()] for block in blocks]


def run_as_written(desktop, lines, installation):
    group = grp.getgrgid(os.getgid()).gr_name
    for line in lines:
        if ADMINISTRATION.match(line):
            continue
        line = line.replace(SHARED_FOLDER, str(installation)).replace("-g office", f"-g {group}")
        line = line.replace("~/.config", "$XDG_CONFIG_HOME")  # where a desktop of the tests keeps its settings
        desktop.run("bash", "-c", line)


def log_in(desktop, user):
    """The program as started from a login, which reads the profile."""
    return AddressBook(desktop, "-c", f". ~/.profile && exec rvab {user}", program="bash")


def group_may_write(path):
    return bool(path.stat().st_mode & stat.S_IWGRP)


class Readme(unittest.TestCase):
    def test_the_sharing_steps_work_as_written(self):
        steps = code_blocks(section(README.read_text(), "Sharing a database"))
        self.assertEqual(len(steps), 4, "the package, then as root, as each user, and as the manager")
        _, as_root, as_each_user, as_manager = steps
        with (tempfile.TemporaryDirectory() as folder,
              Desktop(Path(folder, "ann")) as anns_desktop,
              Desktop(Path(folder, "bob")) as bobs_desktop):
            installation = Path(folder, "srv-rvab")
            prefix = install(anns_desktop, Path(folder, "usr"))
            for desktop in (anns_desktop, bobs_desktop):
                desktop.put_on_path(prefix / "bin")
            run_as_written(anns_desktop, as_root, installation)
            self.assertTrue(installation.stat().st_mode & stat.S_ISGID)
            self.assertTrue(group_may_write(installation / "User/ravelin.def"))
            for desktop in (anns_desktop, bobs_desktop):
                run_as_written(desktop, as_each_user, installation)

            ann = log_in(anns_desktop, "Ann")
            ann.create_first_database("CLIENTS")
            ann.add_address(ADA)
            run_as_written(anns_desktop, as_manager, installation)
            self.assertTrue(group_may_write(installation / "files/CLIENTS.GVL"))

            bob = log_in(bobs_desktop, "Bob")
            bob.open_first_database("CLIENTS")
            self.assertEqual(bob.listed_names(), [ADA.last])
            bob.exit()
            bob = log_in(bobs_desktop, "Bob")
            bob.wait_for_database("CLIENTS")  # by itself from then on
            bob.exit()
            ann.exit()
