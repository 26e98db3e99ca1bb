"""The sharing out of sources into batches: every source is compiled exactly
once, sources whose own names meet are kept apart, and a request the build
cannot honour stops the configure step with the source's name."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "unity_batches.py")


class UnityBatchesTest(unittest.TestCase):
    def share(self, sources, request):
        with tempfile.TemporaryDirectory() as root:
            for path, text in sources.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w") as f:
                    f.write(text)
            with open(os.path.join(root, "request.txt"), "w") as f:
                f.write(request)
            return subprocess.run([sys.executable, SCRIPT, root, "16", os.path.join(root, "request.txt")],
                                  capture_output=True, text=True)

    def test_each_source_once_and_clashing_helpers_apart(self):
        sources = {
            "lib/A.cpp": "static int Helper() { return 1; }\nint A() { return Helper(); }\n",
            "lib/B.cpp": "static int Helper() { return 2; }\nint B() { return Helper(); }\n",
            "lib/C.cpp": "int C() { return 3; }\n",
        }
        result = self.share(sources, "lib lib/A.cpp lib/B.cpp lib/C.cpp\n")
        self.assertEqual(0, result.returncode, result.stderr)
        batches = [line.split()[1:] for line in result.stdout.splitlines()]
        shared = [path for batch in batches for path in batch]
        self.assertCountEqual(["lib/A.cpp", "lib/B.cpp", "lib/C.cpp"], shared)
        for batch in batches:
            self.assertFalse({"lib/A.cpp", "lib/B.cpp"} <= set(batch), batch)

    def test_a_target_without_batchable_sources_gets_no_batch(self):
        result = self.share({"lib/A.cpp": "int A() { return 1; }\n"}, "empty \nlib lib/A.cpp\n")
        self.assertEqual(0, result.returncode, result.stderr)
        self.assertEqual(["lib lib/A.cpp"], result.stdout.splitlines())

    def test_a_source_named_twice_fails_naming_it(self):
        result = self.share({"lib/A.cpp": "int A() { return 1; }\n"}, "lib lib/A.cpp lib/A.cpp\n")
        self.assertNotEqual(0, result.returncode)
        self.assertIn("lib/A.cpp", result.stderr)


if __name__ == "__main__":
    unittest.main()
