"""How the flake hunt reads a test program's output: which tests failed, with
their first message, and whether the process ended as a test program should."""
import os
import sys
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


class ParseTest(unittest.TestCase):
    def test_cases(self):
        cases = [
            # name, output, failed tests, test left running, summary seen
            ("passed", PASSED, [], None, True),
            ("failed", FAILED, ["Look/Suite.First/5"], None, True),
            ("crashed in a test", CRASHED, [], "Suite.Second", False),
            ("not a test program", "Ran 3 tests\nOK\n", [], None, True),
        ]
        for name, output, failed, running, summary in cases:
            with self.subTest(name):
                failures, left_running, _, summary_seen = flake_hunt.parse(output)
                self.assertEqual(failed, list(failures))
                self.assertEqual(running, left_running)
                self.assertEqual(summary, summary_seen)
        failures, _, _, _ = flake_hunt.parse(FAILED)
        self.assertEqual("../../tests/x/TestX.cpp:12: Failure", failures["Look/Suite.First/5"][0])
        self.assertIn("the popup shows", failures["Look/Suite.First/5"])


if __name__ == "__main__":
    unittest.main()
