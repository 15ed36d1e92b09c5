"""Starts that meet another one: what a killed start left behind, two starts at once, and a program that is hung."""

import random
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from address_book import BUILD_FOLDER, PRODUCT_NAME, AddressBook
from desktop import PATIENCE_SECONDS, Desktop, wait_until

PROGRAM = BUILD_FOLDER / "bin/rvab"
KILLS = 30
LONGEST_START_KILLED = 0.2  # seconds: the lock is taken in this time


class Start(unittest.TestCase):
    def test_a_start_killed_at_any_moment_blocks_none_after_it(self):
        with tempfile.TemporaryDirectory() as folder, Desktop(Path(folder, "home")) as desktop:
            for _ in range(KILLS):
                start = desktop.launch(PROGRAM)
                time.sleep(random.uniform(0, LONGEST_START_KILLED))  # the moment is the point of the test
                start.kill()
                start.wait()

            book = AddressBook(desktop)
            book.create_first_database("FIRST")
            book.exit()

    def test_of_two_starts_at_once_one_runs_and_the_other_brings_it_to_the_front(self):
        with tempfile.TemporaryDirectory() as folder, Desktop(Path(folder, "home")) as desktop:
            starts = [desktop.launch(PROGRAM) for _ in range(2)]
            ended = wait_until("one of the starts has ended", lambda: [s for s in starts if s.poll() is not None])
            [running] = [start for start in starts if start not in ended]
            self.assertEqual([start.returncode for start in ended], [0])

            asking = wait_until("the start that runs asks for a database", lambda: (
                window := desktop.focused_window()) and window.title == "No Databases Found" and window)
            self.assertEqual(int(desktop.run("xdotool", "getwindowpid", str(asking.id))), running.pid)
            desktop.press("alt+e")
            self.assertEqual(running.wait(PATIENCE_SECONDS), 105)  # no database was opened

    def test_a_start_that_gets_no_answer_from_the_running_program_says_so(self):
        with tempfile.TemporaryDirectory() as folder, Desktop(Path(folder, "home")) as desktop:
            book = AddressBook(desktop)
            book.create_first_database("FIRST")
            book.process.send_signal(signal.SIGSTOP)
            try:
                late = desktop.launch(PROGRAM, stderr=subprocess.PIPE, text=True)

                def message_of_the_late_start():
                    window = desktop.focused_window()
                    if window and window.title == PRODUCT_NAME:
                        return int(desktop.run("xdotool", "getwindowpid", str(window.id))) == late.pid

                wait_until("the late start shows a message", message_of_the_late_start, late)
                desktop.press("Return")
                _, errors = late.communicate(timeout=PATIENCE_SECONDS)
                self.assertEqual(late.returncode, 1)
                self.assertIn("already running, but it does not answer", errors)
            finally:
                book.process.send_signal(signal.SIGCONT)
            book.wait_for_main_window()
            book.exit()
