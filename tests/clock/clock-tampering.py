#!/usr/bin/env python3
"""Moves the device clock under the real game (with libfaketime) and checks that no timer runs early.

The game trusts the time of a server's Date header, then the monotonic clock counted from it
(the anchor is kept in the store for later runs of the same boot); only without either does it
fall back to the device clock, and then it counts the clock as unsynchronised: timed chests show
"offline" and cannot be started or opened, and online-only timers do not refill. These runs move
the device clock (CLOCK_REALTIME only, as a player changing the date does; the monotonic clock
goes on) forward and back, between two runs and during one, and play the chest screen's menu
scripts on one save:
  - forward five days, with the time server and without it (the anchor of this boot): a four-hour
    chest unlock stays waiting; the free chest, once used, is not given again;
  - forward five days during a run, after the clock synchronised: the same;
  - back five days: nothing opens early and nothing is locked for good; once the server's time
    passes the unlock's end, the chest opens, once;
  - no server and no anchor at all (a save from another boot): timed chests are offline;
  - a daily deal bought today is not offered again by a clock moved a day on; the server's next
    UTC day offers it;
  - the daily reward claimed today does not advance to the next day on a clock moved a day on;
    the server's next UTC day gives the next day's reward, once.
Usage: tests/clock/clock-tampering.py [BUILD_DIR] [--shard K/N]   (BRIGHTMARCH_BIN_DIR and
BRIGHTMARCH_CONTENT_DIR otherwise; needs Debian's faketime package). With --shard, only every Nth
case from the Kth (from 1) runs, so that ctest runs the shares side by side.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
from gamerun import Save, TimeServer, content_overlay  # noqa: E402
SCRIPTS = os.path.join(ROOT, "tests", "economy", "scripts")
OWN_SCRIPTS = os.path.join(ROOT, "tests", "clock", "scripts")
FAKETIME_LIBS = ["/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1",
                 "/usr/lib/aarch64-linux-gnu/faketime/libfaketimeMT.so.1",
                 "/usr/lib/faketime/libfaketimeMT.so.1"]


class ClockTamperingTest(unittest.TestCase):
    game = None
    content = None
    faketime = None

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="brightmarch-clock-")
        self.data = os.path.join(self.folder, "data")
        os.makedirs(self.data)
        self.server = TimeServer()
        self.online = os.path.join(self.folder, "content-online")
        content_overlay(self.content, self.online, self.server.url)
        # A closed port on this machine: the time request fails at once, as with no network.
        self.offline = os.path.join(self.folder, "content-offline")
        content_overlay(self.content, self.offline, "http://127.0.0.1:9/date")
        self.save = Save(self.data)
        self.save.put("Profile00_tutorialCompleted", 1)
        # Past the menu tours too: a tour would take the taps on the chest screen.
        for tour in ("Maps", "Heroes", "FreeChest"):
            self.save.put("Profile00_tutorialMenu" + tour, 1)
        self.save.put("Profile00_tutorialMenuChest", 3)
        self.save.put("Profile00_tutorialUpgradeHeroes", 2)
        self.clock_file = os.path.join(self.folder, "faketime")

    def tearDown(self):
        self.server.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    def play(self, script, shift_days=0, server=True, shift_during_run_days=None, frames=1500):
        """One start of the game into the menu, playing `script`; the log of that start."""
        with open(self.clock_file, "w") as clock:
            clock.write("%+dd\n" % shift_days)
        env = dict(os.environ, BRIGHTMARCH_CONTENT_DIR=self.online if server else self.offline,
                   SDL_AUDIODRIVER="dummy", LD_PRELOAD=self.faketime, FAKETIME_TIMESTAMP_FILE=self.clock_file,
                   FAKETIME_NO_CACHE="1", FAKETIME_DONT_FAKE_MONOTONIC="1",
                   ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0")
        env.pop("FAKETIME", None)
        log_path = os.path.join(self.data, "brightmarch.log")
        if os.path.exists(log_path):
            os.remove(log_path)
        command = [self.game, "--headless", "--data-dir", self.data, "--frames", str(frames),
                   "--menu-script", script if os.path.isabs(script) else os.path.join(SCRIPTS, script)]
        with open(os.path.join(self.data, "output.txt"), "ab") as output:
            game = subprocess.Popen(command, env=env, stdout=output, stderr=output)
            if shift_during_run_days is not None:
                self.wait_for(log_path, "Menu entry:", game)
                with open(self.clock_file, "w") as clock:
                    clock.write("%+dd\n" % shift_during_run_days)
            code = game.wait(timeout=600)
        log = self.read(log_path)
        self.assertEqual(code, 0, "the run of %s failed:\n%s" % (script, log[-3000:]))
        self.assertNotIn("did not finish", log)
        self.assertEqual(self.save.integrity(), "ok")
        return log

    @staticmethod
    def read(path):
        try:
            with open(path, errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def wait_for(self, path, text, game):
        deadline = time.time() + 120
        while text not in self.read(path):
            self.assertIsNone(game.poll(), "the game ended before \"%s\"" % text)
            self.assertLess(time.time(), deadline, "no \"%s\" in the log" % text)
            time.sleep(0.005)

    def put_basic_chest(self):
        self.save.put("Profile00ChestSlot00", '{"id":1,"tag":4,"name":""}')

    def unlock_chest(self):
        self.put_basic_chest()
        self.play("chest-unlock.json")
        self.assertEqual(self.save.get("ChestUIUnlockingSlot00"), 1, "the four-hour unlock started")

    def assert_chest_waits(self, log):
        self.assertNotIn("Chest opened:", log)
        self.assertNotEqual(self.save.get("Profile00ChestSlot00", ""), "", "the chest is still in its slot")
        self.assertEqual(self.save.get("ChestUIUnlockingSlot00"), 1, "and still unlocking")

    def test_a_clock_moved_forward_between_runs_opens_nothing(self):
        self.unlock_chest()
        self.assert_chest_waits(self.play("chest-open.json", shift_days=5))
        # Without the server, the anchor this boot's first run stored keeps the time.
        self.assert_chest_waits(self.play("chest-open.json", shift_days=5, server=False))
        # The same run once the server's time has passed the four hours: it opens, once.
        self.server.offset = 4 * 3600 + 60
        self.assertEqual(self.play("chest-open.json").count("Chest opened: 1 from slot 0"), 1)
        self.assertNotIn("Chest opened:", self.play("chest-open.json", shift_days=5))

    def test_a_clock_moved_forward_during_a_run_opens_nothing(self):
        self.unlock_chest()
        self.assert_chest_waits(self.play("chest-open.json", shift_during_run_days=5))

    def test_a_clock_moved_back_locks_nothing_for_good(self):
        self.unlock_chest()
        self.assert_chest_waits(self.play("chest-open.json", shift_days=-5))
        self.server.offset = 4 * 3600 + 60
        self.assertEqual(self.play("chest-open.json", shift_days=-5).count("Chest opened: 1 from slot 0"), 1)

    def test_the_free_chest_is_not_given_again_by_a_moved_clock(self):
        self.assertEqual(self.play("free-chest.json").count("Chest opened: 0 gives"), 1)
        self.assertEqual(self.save.get("freeChest_value"), 0)
        try_again = os.path.join(OWN_SCRIPTS, "free-chest-try.json")
        self.assertNotIn("Chest opened:", self.play(try_again, shift_days=5))
        self.assertEqual(self.save.get("freeChest_value"), 0, "no refill on a moved clock")
        self.assertNotIn("Chest opened:", self.play(try_again, shift_days=5, server=False))
        self.assertEqual(self.save.get("freeChest_value"), 0, "nor on the anchored clock without the server")
        # Eight hours later on the server's clock it is ready again: the control that the script can open it.
        self.server.offset = 8 * 3600 + 60
        self.assertEqual(self.play(try_again).count("Chest opened: 0 gives"), 1)

    def test_a_daily_deal_is_not_sold_again_by_a_moved_clock(self):
        self.save.put("Profile00_crystals", 5000)
        buy = os.path.join(OWN_SCRIPTS, "deal-buy.json")
        bought = "Hero deal bought: position 0"
        self.assertEqual(self.play(buy).count(bought), 1)
        self.assertNotIn(bought, self.play(buy, shift_days=1))
        self.assertNotIn(bought, self.play(buy, shift_days=1, server=False))
        self.server.offset = 24 * 3600
        self.assertEqual(self.play(buy).count(bought), 1, "the next day on the server's clock sells it again")

    def test_the_daily_reward_does_not_advance_on_a_moved_clock(self):
        claimed = "Daily reward claimed:"
        self.save.put("Profile00UnlockedLevels", 1)  # the plan shows from the first stage won
        self.assertEqual(self.play("daily-claim.json").count(claimed), 1)
        self.assertEqual(self.save.get("Profile00dailyRewardProgress"), 1)
        self.assertNotIn(claimed, self.play("daily-claim.json", shift_days=1))
        self.assertNotIn(claimed, self.play("daily-claim.json", shift_days=1, server=False))
        self.assertNotIn(claimed, self.play("daily-claim.json", shift_days=-3))
        self.assertEqual(self.save.get("Profile00dailyRewardProgress"), 1, "no day gained on the device's clock")
        self.server.offset = 24 * 3600
        self.assertEqual(self.play("daily-claim.json").count(claimed + " week 0 day 1"), 1,
                         "the server's next day gives the next reward")
        self.assertEqual(self.save.get("Profile00dailyRewardProgress"), 2)

    def test_without_any_trusted_time_timed_chests_stay_offline(self):
        self.put_basic_chest()
        # No server, and no anchor of this boot (a save from an earlier boot has none that counts).
        self.save.remove("trustedTimeAnchor")
        log = self.play("chest-unlock.json", shift_days=5, server=False)
        self.assertIn("no active object \"UnlockChestButton\"", log, "the chest offers no unlock offline")
        self.assertNotEqual(self.save.get("ChestUIUnlockingSlot00"), 1)
        self.assertNotIn("Chest opened:", log)


def shard_of(suite, shard):
    """The cases of `suite` in the share "K/N": the Kth of every N, in name order."""
    number, count = (int(part) for part in shard.split("/"))
    if not 1 <= number <= count:
        sys.exit("clock-tampering: bad shard %s" % shard)
    return unittest.TestSuite(case for index, case in enumerate(suite) if index % count == number - 1)


def main():
    arguments = sys.argv[1:]
    shard = None
    if "--shard" in arguments:
        at = arguments.index("--shard")
        shard = arguments[at + 1]
        del arguments[at:at + 2]
    build = arguments[0] if arguments else os.environ.get("BRIGHTMARCH_BIN_DIR", os.path.join(ROOT, "build", "debug"))
    ClockTamperingTest.game = os.path.join(build, "app", "brightmarch")
    ClockTamperingTest.content = os.environ.get("BRIGHTMARCH_CONTENT_DIR", os.path.join(ROOT, "content"))
    ClockTamperingTest.faketime = next((lib for lib in FAKETIME_LIBS if os.path.exists(lib)), None)
    if ClockTamperingTest.faketime is None:
        sys.exit("clock-tampering: libfaketime not found (Debian package faketime)")
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(ClockTamperingTest)
    if shard:
        suite = shard_of(suite, shard)
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
