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

What counts as a failure of a test: a "[  FAILED  ]" line of GoogleTest, or
the process ending without its summary (a crash, an exit in a test) or
outliving its deadline, charged to the test that was running then.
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
SKIPPED = re.compile(r"^\[  SKIPPED \] (\S+)")
ITERATION = re.compile(r"^Repeating all tests \(iteration (\d+)\)")
SUMMARY = re.compile(r"^\[==========\] \d+ tests? from \d+ test suites? ran\.")
# The lines of a failure's message kept for the summary.
MESSAGE_LINES = 6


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
            "timeout": float(props.get("TIMEOUT", 600)),
            "cost": float(props.get("COST", 30)),
        })
    return entries


def parse(output):
    """(failures, last test begun but not ended, whether the summary came):
    failures maps each failed test to the first lines of its message."""
    failures = OrderedDict()
    running = None
    body = []
    # A program that is not a GoogleTest program (the scripts' tests) has no
    # summary to wait for.
    summary = "[==========]" not in output
    for line in output.splitlines():
        if SUMMARY.match(line):
            summary = True
        run = RUN.match(line)
        if run:
            running, body = run.group(1), []
            continue
        if OK.match(line) or SKIPPED.match(line):
            running, body = None, []
            continue
        failed = FAILED.match(line)
        if failed and running == failed.group(1):
            message = [l for l in body if l.strip()][:MESSAGE_LINES]
            failures.setdefault(running, message)
            running, body = None, []
            continue
        if running is not None:
            body.append(line)
    return failures, running, body, summary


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

    def record(self, test, entry, message, log, seed):
        item = self.failed.setdefault(test, {"count": 0, "entries": set(), "message": message,
                                             "log": log, "seed": seed, "entry": entry["name"]})
        item["count"] += 1
        item["entries"].add(entry["name"])

    def run_one(self, entry, n, slot):
        seed = random.randint(1, 99999)
        env = dict(os.environ)
        env.update(entry["env"])
        # A prefix of its own for each process that runs at the same time.
        env["VANTREX_TEST_NAME"] = f"{entry['name']}.{slot}"
        env.update(GTEST_SHUFFLE="1", GTEST_RANDOM_SEED=str(seed), GTEST_REPEAT=str(self.repeat),
                   GTEST_COLOR="no", GTEST_BRIEF="0")
        # A loaded machine runs a program several times slower than ctest's
        # limit assumes.
        deadline = entry["timeout"] * self.repeat * 3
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
        failures, running, body, summary = parse(text)
        # A test begun and never ended, no summary, or a failing exit that
        # GoogleTest did not explain: the process did not end as it should.
        broken = timed_out or running is not None or not summary or (proc.returncode != 0 and not failures)
        log = None
        if failures or broken or proc.returncode != 0:
            log = os.path.join(self.log_dir, f"{entry['name']}-run{n}.log")
            with open(log, "w", encoding="utf-8") as f:
                f.write(f"# seed {seed}, GTEST_REPEAT={self.repeat}, exit {proc.returncode}"
                        f"{', timed out' if timed_out else ''}\n")
                f.write(text)
        with self.lock:
            self.done += 1
            for test, message in failures.items():
                self.record(test, entry, message, log, seed)
            if broken:
                self.broken_runs += 1
                what = "timed out" if timed_out else f"ended with exit code {proc.returncode}"
                test = running or f"{entry['name']} (outside a test)"
                tail = [l for l in body if l.strip()][-MESSAGE_LINES:] or text.strip().splitlines()[-MESSAGE_LINES:]
                self.record(test, entry, [f"the process {what} in this test"] + tail, log, seed)
            state = "passed" if not failures and not broken and proc.returncode == 0 else \
                "FAILED " + " ".join(list(failures) + ([running or "(process)"] if broken else []))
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
