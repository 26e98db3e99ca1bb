"""A tiny test program for the flake hunt's own tests: it prints what a
GoogleTest program prints, once for each of GTEST_REPEAT iterations, and
what one run does is chosen by the run's number, taken in turn from files in
a folder that all runs share:

    tiny_test_program.py FOLDER [--fail N,..] [--suite N,..] [--crash N]
                         [--overrun N SECONDS] [--slow N SECONDS]

  --fail     Suite.Flaky fails in every iteration of these runs
  --suite    the suite Other's tear-down fails in every iteration of these
  --crash    Suite.Crash crashes in the first iteration of this run
  --overrun  Suite.Slow sleeps SECONDS in the first iteration of this run
  --slow     Suite.Slow sleeps SECONDS in every iteration of this run
"""
import argparse
import os
import sys
import time

TESTS = [("Suite", "Steady"), ("Suite", "Flaky"), ("Suite", "Slow"), ("Suite", "Crash"), ("Other", "Test")]


def take_run_number(folder):
    n = 1
    while True:
        try:
            os.close(os.open(os.path.join(folder, f"run-{n}"), os.O_CREAT | os.O_EXCL))
            return n
        except FileExistsError:
            n += 1


def numbers(text):
    return {int(n) for n in text.split(",") if n}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--fail", type=numbers, default=set())
    parser.add_argument("--suite", type=numbers, default=set())
    parser.add_argument("--crash", type=int, default=0)
    parser.add_argument("--overrun", type=float, nargs=2, default=(0, 0))
    parser.add_argument("--slow", type=float, nargs=2, default=(0, 0))
    args = parser.parse_args()
    run = take_run_number(args.folder)
    say = lambda line: print(line, flush=True)  # noqa: E731
    failed_any = False
    for iteration in range(1, int(os.environ.get("GTEST_REPEAT", "1")) + 1):
        if iteration > 1:
            say(f"\nRepeating all tests (iteration {iteration}) . . .\n")
        say(f"[==========] Running {len(TESTS)} tests from 2 test suites.")
        failed = []
        for suite, name in TESTS:
            test = f"{suite}.{name}"
            say(f"[ RUN      ] {test}")
            if name == "Flaky" and run in args.fail:
                say("tiny_test_program.py:1: Failure\nthe flaky check")
                say(f"[  FAILED  ] {test} (0 ms)")
                failed.append(test)
                continue
            if name == "Slow" and run == args.overrun[0] and iteration == 1:
                time.sleep(args.overrun[1])
            if name == "Slow" and run == args.slow[0]:
                time.sleep(args.slow[1])
            if name == "Crash" and run == args.crash:
                say("\nUnhandled exception 0xC0000005 at 0000000000401000: the test run fails.")
                os._exit(3)
            say(f"[       OK ] {test} (0 ms)")
        if run in args.suite:
            say("tiny_test_program.py:2: Failure\nthe suite's tear-down")
        say(f"[==========] {len(TESTS)} tests from 2 test suites ran. (0 ms total)")
        say(f"[  PASSED  ] {len(TESTS) - len(failed)} tests.")
        if failed or run in args.suite:
            failed_any = True
            say(f"[  FAILED  ] {len(failed)} tests, listed below:")
            for test in failed:
                say(f"[  FAILED  ] {test}")
            if run in args.suite:
                say("[  FAILED  ] Other: SetUpTestSuite or TearDownTestSuite")
    return 1 if failed_any else 0


if __name__ == "__main__":
    sys.exit(main())
