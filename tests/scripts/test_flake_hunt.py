"""How the flake hunt reads a test program's output (which tests failed, how
often, with their first message, and whether the process ended as a test
program should), and the hunt itself run on a tiny program that fails now and
then, overruns its deadline once and crashes once."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
import flake_hunt  # noqa: E402

PASSED = """[==========] Running 2 tests from 1 test suite.
[ RUN      ] Suite.First
[       OK ] Suite.First (3 ms)
[ RUN      ] Suite.Second
[       OK ] Suite.Second (1 ms)
[==========] 2 tests from 1 test suite ran. (4 ms total)
[  PASSED  ] 2 tests.
"""

FAILED = """[==========] Running 2 tests from 1 test suite.
[ RUN      ] Look/Suite.First/5
../../tests/x/TestX.cpp:12: Failure
Value of: shown
  Actual: false
Expected: true
the popup shows
[  FAILED  ] Look/Suite.First/5, where GetParam() = 5 (3 ms)
[ RUN      ] Suite.Second
[       OK ] Suite.Second (1 ms)
[==========] 2 tests from 1 test suite ran. (4 ms total)
[  PASSED  ] 1 test.
[  FAILED  ] 1 test, listed below:
[  FAILED  ] Look/Suite.First/5, where GetParam() = 5
"""

CRASHED = """[==========] Running 2 tests from 1 test suite.
[ RUN      ] Suite.First
[       OK ] Suite.First (3 ms)
[ RUN      ] Suite.Second

Unhandled exception 0xC0000005 at 0000000000401000: the test run fails.
"""


REPEATED = """[==========] Running 1 test from 1 test suite.
[ RUN      ] Suite.First
x.cpp:1: Failure
first
[  FAILED  ] Suite.First (1 ms)
[==========] 1 test from 1 test suite ran. (1 ms total)
[  PASSED  ] 0 tests.
[  FAILED  ] 1 test, listed below:
[  FAILED  ] Suite.First

Repeating all tests (iteration 2) . . .

[==========] Running 1 test from 1 test suite.
[ RUN      ] Suite.First
x.cpp:1: Failure
second
[  FAILED  ] Suite.First (1 ms)
x.cpp:9: Failure
the tear-down
[==========] 1 test from 1 test suite ran. (1 ms total)
[  PASSED  ] 0 tests.
[  FAILED  ] 1 test, listed below:
[  FAILED  ] Suite.First
[  FAILED  ] Suite: SetUpTestSuite or TearDownTestSuite

Repeating all tests (iteration 3) . . .

[==========] Running 1 test from 1 test suite.
[ RUN      ] Suite.First
[       OK ] Suite.First (1 ms)
[----------] Global test environment tear-down
x.cpp:5: Failure
the environment
[==========] 1 test from 1 test suite ran. (1 ms total)
[  PASSED  ] 1 test.
"""


class ParseTest(unittest.TestCase):
    def test_cases(self):
        cases = [
            # name, output, failed tests and their counts, test left running, summary seen
            ("passed", PASSED, {}, None, True),
            ("failed", FAILED, {"Look/Suite.First/5": 1}, None, True),
            ("crashed in a test", CRASHED, {}, "Suite.Second", False),
            ("not a test program", "Ran 3 tests\nOK\n", {}, None, True),
            ("every iteration's failures, the suite's and those outside a test", REPEATED,
             {"Suite.First": 2, "Suite (SetUpTestSuite or TearDownTestSuite)": 1,
              flake_hunt.OUTSIDE: 1}, None, True),
            ("the last iteration without its summary", REPEATED.rsplit("[==========] 1 test", 1)[0],
             {"Suite.First": 2, "Suite (SetUpTestSuite or TearDownTestSuite)": 1,
              flake_hunt.OUTSIDE: 1}, None, False),
        ]
        for name, output, failed, running, summary in cases:
            with self.subTest(name):
                parsed = flake_hunt.parse(output)
                self.assertEqual(failed, {test: item["count"] for test, item in parsed.failures.items()})
                self.assertEqual(running, parsed.running)
                self.assertEqual(summary, parsed.summary)
        message = flake_hunt.parse(FAILED).failures["Look/Suite.First/5"]["message"]
        self.assertEqual("../../tests/x/TestX.cpp:12: Failure", message[0])
        self.assertIn("the popup shows", message)
        failures = flake_hunt.parse(REPEATED).failures
        self.assertIn("first", failures["Suite.First"]["message"])
        self.assertIn("the tear-down", failures["Suite (SetUpTestSuite or TearDownTestSuite)"]["message"])
        self.assertIn("the environment", failures[flake_hunt.OUTSIDE]["message"])


HERE = os.path.dirname(os.path.abspath(__file__))
HUNT = os.path.join(HERE, "..", "..", "scripts", "flake_hunt.py")
REPORTED = re.compile(r"^  (.+): failed (\d+) times \(")


class HuntTest(unittest.TestCase):
    def test_the_hunt_counts_every_failure_of_a_tiny_program(self):
        """Six runs of two repeats each, three at a time, under ctest's
        deadline of 4 s a repeat: Suite.Flaky fails in both repeats of runs 3
        and 6, run 6's suite tear-down fails in both beside it, run 2 crashes
        in Suite.Crash, run 4 overruns in Suite.Slow (past 8 s, well inside
        three times that), and run 5 takes 5 s, longer than one repeat's
        deadline but inside the run's."""
        with tempfile.TemporaryDirectory() as folder:
            build, runs, logs = (os.path.join(folder, name) for name in ("build", "runs", "logs"))
            os.makedirs(build)
            os.makedirs(runs)
            command = [sys.executable, os.path.join(HERE, "tiny_test_program.py"), runs,
                       "--fail", "3,6", "--suite", "6", "--crash", "2", "--overrun", "4", "16",
                       "--slow", "5", "2.5"]
            with open(os.path.join(build, "CTestTestfile.cmake"), "w", encoding="utf-8") as f:
                f.write("add_test(tiny " + " ".join(f'"{part}"' for part in command) + ")\n")
                f.write(f'set_tests_properties(tiny PROPERTIES TIMEOUT "4" WORKING_DIRECTORY "{folder}")\n')
            hunt = subprocess.run([sys.executable, HUNT, build, logs, "6", "3", "2"],
                                  capture_output=True, text=True, timeout=120)
            self.assertEqual(6, len(os.listdir(runs)), hunt.stdout + hunt.stderr)
        counts = {}
        for line in hunt.stdout.splitlines():
            reported = REPORTED.match(line)
            if reported:
                counts[reported.group(1)] = int(reported.group(2))
        self.assertEqual({"Suite.Flaky": 4, "Other (SetUpTestSuite or TearDownTestSuite)": 2,
                          "Suite.Crash": 1, "Suite.Slow": 1}, counts, hunt.stdout + hunt.stderr)
        self.assertEqual(1, hunt.returncode)
        self.assertRegex(hunt.stdout, r"the process outlived its deadline of 8 s in this test")
        self.assertRegex(hunt.stdout, r"the process ended with exit code 3 in this test")


if __name__ == "__main__":
    unittest.main()
