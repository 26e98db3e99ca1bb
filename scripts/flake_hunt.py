#!/usr/bin/env python3
"""Runs every test program of a build many times side by side and reports
each test that failed, with how often and its first message.

    flake_hunt.py BUILD_DIR LOG_DIR RUNS JOBS GTEST_REPEAT [CTEST_ARGS...]

scripts/flake-hunt.sh prepares the build, the Wine prefix template and the
load, then calls this. Every ctest entry (a test program, or a shard of one)
is run RUNS times, JOBS processes at a time, each a process of its own in a
prefix of its own (scripts/wine-exec.sh), with its tests in an order of their
own (GoogleTest's shuffle, with the seed printed for a rerun) and repeated
GTEST_REPEAT times inside the process. A failure is never run again: the
point is to count them.

What counts as a failure: each "[  FAILED  ]" line of GoogleTest, so that a
test failing in two of the GTEST_REPEAT iterations counts twice; a suite's
"SetUpTestSuite or TearDownTestSuite" failure and a failure outside any test,
each iteration, beside the tests that failed; and the process ending without
its summary (a crash, an exit in a test), with an exit code its failures do
not explain, or outliving ctest's deadline (the entry's TIMEOUT, times
GTEST_REPEAT), charged to the test that was running then.
"""
import json
import os
import random
import re
import signal
import subprocess
import sys
import threading
import time
from collections import OrderedDict

RUN = re.compile(r"^\[ RUN      \] (\S+)")
OK = re.compile(r"^\[       OK \] (\S+)")
FAILED = re.compile(r"^\[  FAILED  \] ([^\s,]+)(?:, where .*)? \(\d+ ms\)")
SUITE_FAILED = re.compile(r"^\[  FAILED  \] (\S+): SetUpTestSuite or TearDownTestSuite$")
SKIPPED = re.compile(r"^\[  SKIPPED \] (\S+)")
# The first line of each iteration (GTEST_REPEAT runs the tests again).
STARTED = re.compile(r"^\[==========\] Running \d+ tests? from")
SUMMARY = re.compile(r"^\[==========\] \d+ tests? from \d+ test suites? ran\.")
# The first line of a GoogleTest failure's message.
FAILURE = re.compile(r": Failure$")
OUTSIDE = "(outside a test)"
# The lines of a failure's message kept for the summary.
MESSAGE_LINES = 6
# ctest's deadline of an entry that sets none (the project's, cmake/Vantrex.cmake).
DEFAULT_TIMEOUT = 600


def ctest_entries(build_dir, ctest_args):
    out = subprocess.run(["ctest", "--test-dir", build_dir, "--show-only=json-v1", *ctest_args],
                         check=True, capture_output=True, text=True).stdout
    entries = []
    for test in json.loads(out)["tests"]:
        props = {p["name"]: p["value"] for p in test.get("properties", [])}
        env = dict(item.split("=", 1) for item in props.get("ENVIRONMENT", []))
        entries.append({
            "name": test["name"],
            "command": test["command"],
            "cwd": props.get("WORKING_DIRECTORY", build_dir),
            "env": env,
            "timeout": float(props.get("TIMEOUT", DEFAULT_TIMEOUT)),
            "cost": float(props.get("COST", 30)),
        })
    return entries


class Parsed:
    """What a test program's output says: failures maps each failed test (and
    each suite or place outside the tests that failed) to how many times it
    failed and the first lines of its first message; running is the test
    begun and never ended, body the lines it printed; summary whether the
    last iteration printed its summary."""

    def __init__(self):
        self.failures = OrderedDict()
        self.running = None
        self.body = []
        self.summary = False

    def add(self, name, message):
        item = self.failures.setdefault(name, {"count": 0, "message": message})
        item["count"] += 1


def parse(output):
    parsed = Parsed()
    # A program that is not a GoogleTest program (the scripts' tests) has no
    # summary to wait for.
    parsed.summary = "[==========]" not in output
    # Per iteration: failure messages printed outside any test, and whether
    # a suite's set-up or tear-down (which prints them so) failed.
    outside, suite_failed = [], False

    def end_iteration():
        if outside and not suite_failed:
            parsed.add(OUTSIDE, [l for l in outside if l.strip()][:MESSAGE_LINES])

    for line in output.splitlines():
        if STARTED.match(line):
            end_iteration()
            outside, suite_failed = [], False
            parsed.summary = False
        if SUMMARY.match(line):
            parsed.summary = True
        run = RUN.match(line)
        if run:
            parsed.running, parsed.body = run.group(1), []
            continue
        if OK.match(line) or SKIPPED.match(line):
            parsed.running, parsed.body = None, []
            continue
        failed = FAILED.match(line)
        if failed and parsed.running == failed.group(1):
            message = [l for l in parsed.body if l.strip()][:MESSAGE_LINES]
            parsed.add(parsed.running, message)
            parsed.running, parsed.body = None, []
            continue
        suite = SUITE_FAILED.match(line)
        if suite:
            suite_failed = True
            parsed.add(f"{suite.group(1)} (SetUpTestSuite or TearDownTestSuite)",
                       [l for l in outside if l.strip()][:MESSAGE_LINES])
            continue
        if parsed.running is not None:
            parsed.body.append(line)
        elif outside or FAILURE.search(line):
            # Kept until the iteration ends (a failure's message runs on).
            if line.startswith("[") and not FAILURE.search(line):
                continue
            outside.append(line)
    end_iteration()
    return parsed


class Hunt:
    def __init__(self, build_dir, log_dir, runs, jobs, repeat, entries):
        self.build_dir, self.log_dir = build_dir, log_dir
        self.runs, self.jobs, self.repeat = runs, jobs, repeat
        self.lock = threading.Lock()
        self.done = 0
        # test -> {"count", "entries", "message", "log", "seed"}
        self.failed = OrderedDict()
        self.broken_runs = 0
        # The longest first, so that no long program starts last; the runs
        # of one entry spread over the hunt.
        self.queue = [(entry, n) for n in range(1, runs + 1) for entry in entries]
        self.queue.sort(key=lambda job: (job[1], -job[0]["cost"]))
        self.total = len(self.queue)
        self.free_slots = list(range(jobs))

    def record(self, test, entry, message, log, seed, count=1):
        item = self.failed.setdefault(test, {"count": 0, "entries": set(), "message": message,
                                             "log": log, "seed": seed, "entry": entry["name"]})
        item["count"] += count
        item["entries"].add(entry["name"])

    def run_one(self, entry, n, slot):
        seed = random.randint(1, 99999)
        env = dict(os.environ)
        env.update(entry["env"])
        # A prefix of its own for each process that runs at the same time.
        env["VANTREX_TEST_NAME"] = f"{entry['name']}.{slot}"
        env.update(GTEST_SHUFFLE="1", GTEST_RANDOM_SEED=str(seed), GTEST_REPEAT=str(self.repeat),
                   GTEST_COLOR="no", GTEST_BRIEF="0")
        # ctest's own deadline for the entry, for each of its repeats: a run
        # that ./test.sh would fail for its time fails here too.
        deadline = entry["timeout"] * self.repeat
        started = time.monotonic()
        proc = subprocess.Popen(entry["command"], cwd=entry["cwd"], env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, start_new_session=True)
        timed_out = False
        try:
            output, _ = proc.communicate(timeout=deadline)
        except subprocess.TimeoutExpired:
            timed_out = True
            # TERM first: wine-exec.sh then stops the Wine server and display.
            os.killpg(proc.pid, signal.SIGTERM)
            try:
                output, _ = proc.communicate(timeout=30)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                output, _ = proc.communicate()
        text = output.decode("utf-8", errors="replace")
        seconds = time.monotonic() - started
        parsed = parse(text)
        failures = OrderedDict((f"{entry['name']} {OUTSIDE}" if name == OUTSIDE else name, item)
                               for name, item in parsed.failures.items())
        # GoogleTest ends with 1 when something failed; any other failing
        # exit (a crash after the tests, an exit code of the process's own)
        # is a failure of its own, beside the tests that failed.
        explained = proc.returncode == 0 or (proc.returncode == 1 and failures)
        # A test begun and never ended, no summary, or an exit code the
        # failures do not explain: the process did not end as it should.
        broken = timed_out or parsed.running is not None or not parsed.summary or not explained
        log = None
        if failures or broken:
            log = os.path.join(self.log_dir, f"{entry['name']}-run{n}.log")
            with open(log, "w", encoding="utf-8") as f:
                f.write(f"# seed {seed}, GTEST_REPEAT={self.repeat}, exit {proc.returncode}"
                        f"{', timed out' if timed_out else ''}\n")
                f.write(text)
        with self.lock:
            self.done += 1
            for test, item in failures.items():
                self.record(test, entry, item["message"], log, seed, item["count"])
            if broken:
                self.broken_runs += 1
                if timed_out:
                    what = f"outlived its deadline of {deadline:.0f} s"
                elif proc.returncode != 0:
                    what = f"ended with exit code {proc.returncode}"
                else:
                    what = "ended without its summary"
                test = parsed.running or f"{entry['name']} {OUTSIDE}"
                # What the test printed last, or the process outside a test.
                lines = parsed.body if parsed.running else text.strip().splitlines()
                tail = [l for l in lines if l.strip()][-MESSAGE_LINES:]
                self.record(test, entry, [f"the process {what} in this test"] + tail, log, seed)
            counted = sum(item["count"] for item in failures.values()) + (1 if broken else 0)
            state = "passed" if not counted else \
                f"FAILED {counted} times: " + " ".join(list(failures) + ([test] if broken else []))
            print(f"[{self.done}/{self.total}] {entry['name']} run {n} (seed {seed}, {seconds:.0f} s): {state}",
                  flush=True)

    def worker(self):
        while True:
            with self.lock:
                if not self.queue:
                    return
                entry, n = self.queue.pop(0)
                slot = self.free_slots.pop(0)
            try:
                self.run_one(entry, n, slot)
            except Exception as error:  # a broken hunt must say so, not hang
                with self.lock:
                    self.broken_runs += 1
                    self.record(f"{entry['name']} (hunt)", entry, [repr(error)], None, 0)
            finally:
                with self.lock:
                    self.free_slots.append(slot)

    def run(self):
        threads = [threading.Thread(target=self.worker) for _ in range(self.jobs)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()

    def report(self, entries):
        print()
        print(f"flake hunt: {len(entries)} test programs, {self.runs} runs each"
              f"{f' of {self.repeat} repeats' if self.repeat > 1 else ''}, {self.jobs} at a time")
        if not self.failed:
            print("flake hunt: no test failed")
            return 0
        print(f"flake hunt: {len(self.failed)} tests failed:")
        for test, item in sorted(self.failed.items(), key=lambda kv: -kv[1]["count"]):
            print(f"  {test}: failed {item['count']} times ({', '.join(sorted(item['entries']))})")
            for line in item["message"]:
                print(f"      {line.rstrip()[:200]}")
            if item["log"]:
                print(f"      first in {item['log']} (seed {item['seed']}: GTEST_RANDOM_SEED={item['seed']} "
                      f"GTEST_SHUFFLE=1)")
        return 1


def main():
    build_dir, log_dir, runs, jobs, repeat = sys.argv[1:6]
    ctest_args = sys.argv[6:]
    entries = ctest_entries(build_dir, ctest_args)
    if not entries:
        print("flake hunt: ctest lists no test to run", file=sys.stderr)
        return 2
    os.makedirs(log_dir, exist_ok=True)
    hunt = Hunt(build_dir, log_dir, int(runs), int(jobs), int(repeat), entries)
    print(f"flake hunt: {hunt.total} runs of {len(entries)} test programs, {jobs} at a time; logs of "
          f"failed runs in {log_dir}", flush=True)
    hunt.run()
    return hunt.report(entries)


if __name__ == "__main__":
    sys.exit(main())
